#pragma once

#include <string>

/// The toolbox's stored values.
namespace TendraCommon {

void SetPrefsData(const std::string& key, int value);
/// 0 when nothing is saved under the key.
int GetPrefsData(const std::string& key);

const std::string& StageName();
void SetStageName(std::string name);

}  // namespace TendraCommon
