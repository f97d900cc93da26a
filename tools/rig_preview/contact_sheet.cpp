/*
 * Poses one skeleton for every frame of every requested name, then lays them out as a grid and
 * saves it as a picture. PoseCells builds the skeletons name by name, and SaveContactSheet
 * measures them all before it sizes the window and draws.
 */
#include "rig_preview/contact_sheet.h"

#include <fmt/core.h>

#include "engine/platform/window.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/skeleton.h"

using namespace Engine;

namespace {

constexpr Color kPaper = Color::Hex(0xfff3dc);
constexpr float kMargin = 0.16f;

/// The rig itself for an animation; for a pose, face or motion, a rig that has it as an animation.
std::string RigThatPlays(const std::string& rigName, const std::string& name) {
    if (Use<RigLibrary>().Get(rigName)->FindAnimation(name)) return rigName;
    std::string preview = rigName + "+" + name;
    // The derived rig extends the first and gains one animation that plays the motion. The single
    // quotes make a dotted name one TOML key rather than nested tables, so a name must not hold a
    // single quote itself.
    Use<RigLibrary>().Add(preview,
                          fmt::format("extend = '{0}'\n[animations.'{1}']\nmotions = '{1}'", rigName, name));
    return preview;
}

std::vector<Skeleton*> PoseCells(const ContactSheet& sheet) {
    std::vector<std::string> names = sheet.names;
    for (const auto& [name, clip] : Use<RigLibrary>().Get(sheet.rig)->animations) {
        // Fills the list only when the caller gave no names, and passes over animations with a dot
        // in theirs.
        if (sheet.names.empty() && name.find('.') == std::string::npos) names.push_back(name);
    }
    if (names.empty()) throw std::runtime_error(sheet.rig + " has no animations");

    std::vector<Skeleton*> cells;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Wraps around: three names with two skins use skins 0, 1 and 0.
        const std::string skin = sheet.skins.empty() ? "" : sheet.skins[i % sheet.skins.size()];
        const std::string rig = RigThatPlays(sheet.rig, names[i]);
        for (int frame = 0; frame < sheet.frames; ++frame) {
            Skeleton* skeleton = AddSkeleton(nullptr, rig, Vec2(0), 0, skin);
            const float last = static_cast<float>(sheet.frames - 1);
            // Eight frames are sought at 0, 1/7 and so on up to 1. A single frame would divide by
            // zero, so it is taken at 0.45 instead.
            skeleton->Seek(names[i], last > 0 ? static_cast<float>(frame) / last : 0.45f);
            cells.push_back(skeleton);
        }
    }
    return cells;
}

}  // namespace

void SaveContactSheet(const ContactSheet& sheet, const std::string& file) {
    const std::vector<Skeleton*> cells = PoseCells(sheet);
    Rect bounds;
    for (const Skeleton* cell : cells) {
        const Rect covered = cell->LocalBounds();
        // One box around all poses gives every cell the same size, so no pose spills into its
        // neighbour.
        bounds = bounds.Including(covered.min).Including(covered.max);
    }
    bounds = Rect::Around(bounds.Center(), bounds.Size() + kMargin);

    const int columns = sheet.columns > 0 ? sheet.columns : sheet.frames;
    // Rounds up, so ten cells in eight columns need (10 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float scale = kPixelsPerUnit * sheet.zoom;
    const glm::ivec2 size = glm::ceil(bounds.Size() * scale * Vec2(columns, rows));
    // Not named again, but it must stay alive until the renderer below has drawn and saved.
    const Window window({.width = size.x, .height = size.y, .offscreen = true});

    DrawList list;
    list.Begin(size);
    list.SetView(Affine::Of(Vec2(0), 0, Vec2(scale)), {Vec2(0), size});
    list.Fill(kPaper);
    for (int i = 0; i < std::ssize(cells); ++i) {
        // Rows count from the bottom, so with two rows the first cells get row 1, at the top.
        const int rowFromBottom = rows - 1 - i / columns;
        const Vec2 corner = Vec2(i % columns, rowFromBottom) * bounds.Size();
        // Taking off the box's lower corner puts that corner, not the skeleton's origin, on the
        // cell's corner.
        cells[i]->GetNode()->SetPosition(corner - bounds.min);
        cells[i]->Draw(list);
    }

    FrameRenderer renderer;
    renderer.Draw(list);
    if (!renderer.SavePng(file)) throw std::runtime_error("cannot write " + file);
}
