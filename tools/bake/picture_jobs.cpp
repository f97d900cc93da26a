/*
 * Groups the SVG sheets by folder and plans their jobs: one for each large drawing, and one atlas
 * for all the other drawings of a folder. Sheets are read while planning, because the recipes
 * consist of the extracted drawings.
 */
#include "bake/picture_jobs.h"

#include <map>

#include <fmt/format.h>

#include "bake/atlas.h"
#include "engine/render/page_format.h"

namespace Bake {

namespace {

constexpr int kVersion = 6;

// Box, scale and borders need no mention of their own: the body holds the sprite's element with
// its data attributes, and the root attributes carry the sheet's default scale.
std::string Recipe(const Path& target, const Drawing& drawing) {
    return fmt::format("picture {} {} {}{}{}\n", kVersion, target.string(), drawing.name,
                       drawing.rootAttributes, drawing.body);
}

void AddFolder(Runner& runner, const Path& folder, const std::vector<Path>& sheets) {
    const Path target = Engine::PageFormat::kFolder / folder;
    // Names have to be unique within a folder, across its sheets; the same name in two folders is
    // no clash.
    std::map<std::string, std::string> sheetOfSprite;
    std::vector<Drawing> shared;
    std::string sharedRecipe;
    for (const Path& sheet : sheets) {
        runner.Try(sheet, [&] {
            for (const Drawing& drawing : ReadSheet(runner.SourceFolder() / sheet)) {
                const auto [earlier, added] = sheetOfSprite.emplace(drawing.name, drawing.sheet);
                if (!added)
                    throw Error(fmt::format("\"{}\" is also drawn in {}", drawing.name, earlier->second));
                if (NeedsOwnPage(drawing)) {
                    runner.Add({.source = sheet,
                                .recipe = Recipe(target, drawing),
                                .make = [drawing, target](const Path& out) {
                                    WriteOwnPage(drawing, out / target);
                                }});
                } else {
                    // The atlas recipe joins those of its drawings, so a change to one sprite
                    // bakes the folder's whole atlas again.
                    sharedRecipe += Recipe(target, drawing);
                    shared.push_back(drawing);
                }
            }
        });
    }
    if (shared.empty()) return;
    runner.Add({.source = folder,
                .recipe = sharedRecipe,
                .make = [shared = std::move(shared), target](const Path& out) {
                    WriteAtlas(shared, out / target);
                }});
}

}  // namespace

void AddPictureJobs(Runner& runner) {
    std::map<Path, std::vector<Path>> sheetsByFolder;
    for (const Path& file : runner.Sources()) {
        if (file.extension() == ".svg") sheetsByFolder[file.parent_path()].push_back(file);
    }
    for (const auto& [folder, sheets] : sheetsByFolder) AddFolder(runner, folder, sheets);
}

}  // namespace Bake
