/*
 * Turns the command line into GameOptions, and failures into exit codes. ParseOptions lets the CLI
 * library fill plain strings first, then checks the size and the settings file and copies the
 * paths over. Whatever is wrong with the input leaves as a UsageError, which ExitCodeFor later
 * tells apart from other failures. An omitted data folder stays empty, for the caller to fill from
 * DefaultDataDir.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

void ParseSize(const std::string& text, GameOptions& options) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    // Digits only: the scanner itself would take a sign or a leading space.
    static const std::regex kShape("[0-9]{1,5}x[0-9]{1,5}");
    // The order matters: the pattern caps each side at five digits, so the scan cannot overflow,
    // and only then are the sides compared. "99999x720" passes the pattern and fails on the upper
    // limit.
    if (!std::regex_match(text, kShape) ||
        std::sscanf(text.c_str(), "%5dx%5d", &options.width, &options.height) != 2 ||
        std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw UsageError(
            fmt::format("--size: {} is not WxH with sides from {} to {}", text, kSmallest, kLargest));
    }
}

/// A settings file is read whole at the start: a folder, a device or a pipe would never end or make no sense.
void CheckSettingsFile(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the query does not throw. A missing file passes here, since only
    // something that exists and is not a regular file is refused.
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw UsageError(fmt::format("--settings: {} is not a file", file.string()));
    }
}

}  // namespace

std::optional<GameOptions> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                        const std::vector<ExtraOption>& extras) {
    GameOptions options;
    std::string dataDir;
    std::string settingsFile;
    // The default goes through ParseSize like a given size, so width and height are set in one
    // place.
    std::string size = "1280x720";

    CLI::App app(description);
    app.add_option("--data-dir", dataDir, "Where progress and caches are kept")->type_name("DIR");
    app.add_option("--settings", settingsFile, "A file of settings that replace the defaults")
        ->type_name("FILE");
    app.add_option("--set", options.settings, "One setting; may be repeated")->type_name("KEY=VALUE");
    app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    app.add_option("--size", size, "The size of the picture (default: 1280x720)")->type_name("WxH");
    for (const ExtraOption& extra : extras) {
        // The kind of pointer held decides the kind of option: a number, a text or a flag. The
        // parser writes straight through it, so the target must outlive the parsing. A range
        // includes both its ends.
        if (int* const* number = std::get_if<int*>(&extra.value)) {
            CLI::Option* option = app.add_option(extra.name, **number, extra.help)->type_name("N");
            if (extra.range) option->check(CLI::Range(extra.range->first, extra.range->second));
        } else if (std::string* const* text = std::get_if<std::string*>(&extra.value)) {
            app.add_option(extra.name, **text, extra.help)->type_name("FILE");
        } else {
            app.add_flag(extra.name, *std::get<bool*>(extra.value), extra.help);
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    ParseSize(size, options);
    if (!settingsFile.empty()) CheckSettingsFile(settingsFile);
    options.dataDir = dataDir;
    options.settingsFile = settingsFile;
    return options;
}

std::filesystem::path DefaultDataDir() {
    const auto variable = [](const char* name) {
        // An unset variable gives a null pointer, from which a path cannot be built.
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one. With HOME at /home/me the result is
    // then /home/me/.local/share/tendra.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local" / "share") / "tendra";
}

int ExitCodeFor(const std::string& program, const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    // The cast gives null for every other kind of exception, so 2 means a wrong command line and 1
    // any other failure.
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
}
