/*
 * Reads the built-in texts from a TOML file with one table for each language, and picks the table
 * that fits the device. It works without a language pack.
 */
#include "module/localize/default_text.h"

#include <toml++/toml.h>

#include "engine/core/paths.h"
#include "engine/platform/system_language.h"
#include "module/localize/localize_resource_manager.h"

using Vorla::Module::Localize::LocalizeResourceManager;

DefaultText DefaultText::Load() {
    DefaultText texts;
    try {
        // An unreadable or malformed file throws before the loop starts, so the result is then
        // empty, not half filled.
        const toml::table file =
            toml::parse_file((Paths::Assets() / "lang/default_localize_text.toml").string());
        for (const auto& [language, entries] : file) {
            if (!entries.is_table()) continue;
            LocalData& data = texts.localDataList[std::string(language)];
            // A value that is not a string becomes the empty text.
            for (const auto& [key, text] : *entries.as_table()) data[std::string(key)] = text.value_or("");
        }
    } catch (const toml::parse_error& error) {
        Log::Error("cannot read the default texts: {}", error.description());
    }
    return texts;
}

DefaultText::LocalData DefaultText::GetLocalData() const {
    auto found = localDataList.find(LocalizeResourceManager::GetAssetBundleNameByLanguage(DeviceLanguage()));
    // The fallback is for a whole language: a key missing from a table that exists is not sought
    // in the English one.
    if (found == localDataList.end()) found = localDataList.find(LocalizeResourceManager::DEFAULT_LANGAUGE);
    return found == localDataList.end() ? LocalData() : found->second;
}
