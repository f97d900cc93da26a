#pragma once

#include <string>

/// Who this app is, to the web service and to the store.
namespace Vorla::Module::Native::AppInfo {

inline constexpr char kPackageName[] = "com.vorla.tendra";
/// Goes up by one with every release.
inline constexpr int kVersionCode = 1;

std::string Version();
/// The setting `debug`.
bool IsDebug();

}  // namespace Vorla::Module::Native::AppInfo
