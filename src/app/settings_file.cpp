#include "app/settings_file.h"

#include <algorithm>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/platform/system_language.h"

namespace {

toml::table ReadTable(const std::filesystem::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        throw UsageError(
            fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

/// What the value of a setting has to be; empty when it is that.
std::string Complaint(const std::string& key, const std::string& value, const toml::node& byDefault) {
    if (byDefault.is_boolean()) return value == "true" || value == "false" ? "" : "true or false";
    if (value.empty()) return "";
    if (key.ends_with("_url")) {
        const auto isPlain = [](unsigned char c) { return c > ' ' && c != 0x7f; };
        const bool isWeb = value.starts_with("http://") || value.starts_with("https://");
        if (!isWeb || !std::ranges::all_of(value, isPlain)) return "an http or https address without spaces";
    }
    if (key == "language" && !Engine::IsLanguageName(value)) {
        return "the name of a language in lower case";
    }
    return "";
}

void Apply(const std::string& key, const std::string& value, const toml::table& defaults) {
    const toml::node* byDefault = defaults.get(key);
    if (!byDefault) throw UsageError(fmt::format("there is no setting \"{}\"", key));
    const std::string complaint = Complaint(key, value, *byDefault);
    if (!complaint.empty()) {
        throw UsageError(fmt::format("the setting \"{}\" must be {}, not \"{}\"", key, complaint, value));
    }
    Engine::Use<Engine::Settings>().Set(key, value);
}

void ApplyAll(const toml::table& table, const toml::table& defaults) {
    for (const auto& entry : table) {
        const std::string key(entry.first.str());
        const toml::node& value = entry.second;
        if (!value.is_boolean() && !value.is_string()) {
            throw UsageError(fmt::format("the setting \"{}\" must be a text in quotes, true or false", key));
        }
        Apply(key, value.value_or(value.value_or(false) ? "true" : "false"), defaults);
    }
}

}  // namespace

void LoadSettings(const GameOptions& options) {
    const toml::table defaults = ReadTable(Engine::Paths::Assets() / "settings.toml");
    ApplyAll(defaults, defaults);
    if (!options.settingsFile.empty()) ApplyAll(ReadTable(options.settingsFile), defaults);
    for (const std::string& setting : options.settings) {
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos) throw UsageError(fmt::format("--set: {} is not KEY=VALUE", setting));
        Apply(setting.substr(0, equals), setting.substr(equals + 1), defaults);
    }
}
