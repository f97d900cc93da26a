/*
 * Saves integers through Preferences and holds the current stage name in a service.
 */
#include "framework/toolbox/prefs.h"

#include "engine/prelude.h"
#include "engine/storage/preferences.h"

namespace TendraCommon {
namespace {

// Held in memory only; nothing here writes it to Preferences.
struct NameOfStage : Service {
    std::string text;
};

}  // namespace

void SetPrefsData(const std::string& key, int value) {
    Use<Preferences>().SetInt(key, value);
}

int GetPrefsData(const std::string& key) {
    return Use<Preferences>().GetInt(key, 0);
}

// The reference is to the service's own string, so a later SetStageName changes what it shows.
const std::string& StageName() {
    return Use<NameOfStage>().text;
}

void SetStageName(std::string name) {
    Use<NameOfStage>().text = std::move(name);
}

}  // namespace TendraCommon
