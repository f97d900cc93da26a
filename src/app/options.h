#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A wrong option or setting. Its text names it.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the command line says about a run of the game.
struct GameOptions {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    /// Each as KEY=VALUE.
    std::vector<std::string> settings;
    /// Empty starts from the logo.
    std::string scene;
    int width = 1280;
    int height = 720;
};

/// An option that only one of the programs has.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<bool*, int*, std::string*> value;
    /// The smallest and largest number it takes, when it takes a number.
    std::optional<std::pair<int, int>> range = {};
};

/// Gives nothing when it has printed the help instead. Throws `UsageError`.
std::optional<GameOptions> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                        const std::vector<ExtraOption>& extras = {});

/// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataDir();

/// Prints why the program ends, and gives its exit code: 2 for a `UsageError`, else 1.
int ExitCodeFor(const std::string& program, const std::exception& error);
