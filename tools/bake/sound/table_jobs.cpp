/*
 * Works out one JSON sound table for each folder with sources in or below it, and adds a job that
 * writes it. MakeTable layers the rows by precedence: the folder's own come first, then those of
 * included folders, then the common ones, each filling in missing keys only. Rows of a downloaded
 * sheet come last and replace what is there.
 */
#include "bake/sound/table_jobs.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;
using Files = std::map<Path, SoundFile>;

constexpr const char* kCommonFolder = "common";
// Rows downloaded with tendra-sound-sheet.
constexpr const char* kSheetFile = "sound_sheet.json";

bool IsBelow(const Path& file, const std::string& folder) {
    // The slash keeps the folder `ui` from matching `ui2/sounds.toml`.
    return file.string().starts_with(folder + "/");
}

Json ToSheetRow(const SoundRow& row) {
    return {{"category1", row.folder},  {"category2", ""},           {"type", row.type},
            {"localize", row.localize}, {"file_name", row.fileName}, {"ext", "ogg"},
            {"delay", row.delay},       {"loop", row.loop},          {"interval", row.interval},
            {"volume", row.volume},     {"overlap", row.overlap},    {"key", row.key}};
}

std::map<std::string, Json> RowsBelow(const std::string& folder, const Files& files) {
    std::map<std::string, Json> rows;
    for (const auto& [path, file] : files) {
        if (!IsBelow(path, folder)) continue;
        for (const SoundRow& row : file.rows) {
            // Nothing is inserted when the key exists, and `earlier` then points at the first row,
            // whose category1 names its folder for the message.
            const auto [earlier, added] = rows.emplace(row.key, ToSheetRow(row));
            if (added) continue;
            throw Error(fmt::format("the key \"{}\" of {} is already in {}", row.key, path.string(),
                                    earlier->second["category1"].get<std::string>()));
        }
    }
    return rows;
}

std::string MakeTable(const std::string& folder, const Files& files, const Path& sourceFolder) {
    std::map<std::string, Json> rows = RowsBelow(folder, files);
    for (const auto& [path, file] : files) {
        if (!IsBelow(path, folder)) continue;
        for (const std::string& include : file.includes) {
            auto included = RowsBelow(include, files);
            if (included.empty())
                throw Error(fmt::format("the included folder \"{}\" has no sounds", include));
            // Only keys that are still missing are taken over, so a folder can replace an included
            // sound by defining the same key.
            rows.merge(included);
        }
    }
    rows.merge(RowsBelow(kCommonFolder, files));

    if (const Path sheet = sourceFolder / folder / kSheetFile; std::filesystem::exists(sheet)) {
        const Json downloaded = Json::parse(ReadFile(sheet));
        const Json folders = downloaded.value("folders", Json::object());
        for (Json row : downloaded.at("datas")) {
            // The sheet maps a type to a prefix: if `folders` gives "music/" for Bgm, the file
            // name "theme" becomes "music/theme".
            row["file_name"] = folders.value(row.value("type", ""), "") + row.value("file_name", "");
            rows[row.value("key", "")] = row;
        }
    }

    Json list = Json::array();
    for (const auto& entry : rows) list.push_back(entry.second);
    return Json{{"datas", list}}.dump();
}

}  // namespace

void AddTableJobs(Runner& runner, const Files& files) {
    std::set<Path> folders;
    for (const auto& entry : files) {
        // A source at a/b/sounds.toml yields a/b and a. The paths must be relative: the parent of
        // "/" is "/" itself, and the loop would not end.
        for (Path folder = entry.first.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            folders.insert(folder);
        }
    }
    for (const Path& folder : folders) {
        runner.Try(folder, [&] {
            const std::string table = MakeTable(folder, files, runner.SourceFolder());
            const std::string name = "sounds/tables/" + folder.string() + ".json";
            // The table's text is part of the recipe, so a changed row changes the recipe too. The
            // job holds copies because both strings are locals of this callback.
            runner.Add({.source = folder, .recipe = name + table, .make = [name, table](const Path& out) {
                            WriteFile(out / name, table);
                        }});
        });
    }
}

}  // namespace Bake
