/*
 * Command line that downloads a sound table into a file or uploads one from it. It sets up a world
 * with a single GoogleSheetManager, whose public fields the options fill, starts the transfer and
 * steps the world until no request is in flight. The result comes back through a callback, and a
 * downloaded table is written only if that reported success.
 */
#include <chrono>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "sound_sheet/google_sheet_manager.h"

using namespace Vorla::Module::Sound;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

void LoadTable(GoogleSheetManager& tool, const std::string& file) {
    const auto sheet = SoundSheet::FromJson(ReadFile(file).value_or(""));
    if (!sheet) throw std::runtime_error(file + " is not a sound table");
    // Adds to whatever the table holds, so it relies on the manager being newly made.
    for (SoundSource& row : sheet->ToSoundSources()) tool.data->Add(std::move(row));
}

/// The rows stay as the sheet has them; the bake puts each channel's folder before their file names.
void SaveTable(const GoogleSheetManager& tool, const std::string& file) {
    // Parsed again so that the folders can be added beside what ToJson wrote; the ordered type
    // keeps the keys in their order.
    auto json = nlohmann::ordered_json::parse(tool.data->ToSoundSheet().ToJson());
    for (const ESoundType type :
         {ESoundType::Bgm, ESoundType::Narration, ESoundType::Effect, ESoundType::UI}) {
        // FolderOf has already settled the slash, so "music" is stored as "music/" and a folder
        // that was not given as an empty string.
        json["folders"][ToString(type)] = tool.FolderOf(type);
    }
    if (const std::error_code error = ReplaceFile(std::filesystem::absolute(file), json.dump(2) + '\n')) {
        throw std::system_error(error, file);
    }
}

int Run(int argc, char** argv) {
    // Comes first because the node and its component are created in it.
    World world;
    GoogleSheetManager& tool = *Node::Create("Sound sheet")->Add<GoogleSheetManager>();
    std::string direction;
    std::string file;

    CLI::App app("Exchanges a sound table with a spreadsheet.", "tendra-sound-sheet");
    app.add_option("direction", direction)->required()->check(CLI::IsMember({"download", "upload"}));
    app.add_option("table", file, "The table to write or send, as assets/<folder>/sound_sheet.json")
        ->required();
    app.add_option("--app-url", tool.GOOGLE_SCRIPT_APP_URL, "The web app's address")->required();
    app.add_option("--sheet-url", tool.GOOGLE_SHEET_URL, "The spreadsheet's address")->required();
    app.add_option("--sheet", tool.sheetName, "The name of the sheet")->required();
    app.add_option("--category1", tool.category1, "Passed on to the web app");
    app.add_option("--category2", tool.category2, "Passed on to the web app");
    app.add_option("--bgm-folder", tool.BGM_PATH_ROOT, "The asset folder of the music");
    app.add_option("--narration-folder", tool.NARRATION_PATH_ROOT, "The asset folder of the narration");
    app.add_option("--effect-folder", tool.EFFECT_PATH_ROOT, "The asset folder of the effects");
    app.add_option("--ui-folder", tool.UI_PATH_ROOT, "The asset folder of the interface sounds");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends with 0; any other parse error is turned into 2, apart from the 1 of a failed
        // transfer.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    // Starts as false because the callback is not called after a network error, which then counts
    // as a failure below.
    bool succeeded = false;
    const auto onEnded = tool.Bind([&succeeded](bool result) { succeeded = result; });
    if (direction == "download") {
        tool.DownloadSheetData(onEnded);
    } else {
        LoadTable(tool, file);
        tool.UploadSheetData(onEnded);
    }
    // The transfer only starts a request, so the world has to be stepped for it to finish.
    // Sleeping one step's length each time keeps the world near real time and the processor idle.
    do {
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
        world.Step();
    } while (Use<Http>().InFlight() > 0);
    // The result is read only after this last step, so a callback that runs in it still counts.
    world.Step();

    if (!succeeded) throw std::runtime_error("the " + direction + " failed");
    // Reached only on success, so a failed download leaves an existing file as it was.
    if (direction == "download") SaveTable(tool, file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Exceptions from loading, saving or a failed transfer all end here as a message and exit
        // code 1.
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return kFailed;
    }
}
