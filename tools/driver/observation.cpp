/*
 * Tells what on the game's screen can be touched or seen. Interface controls are gathered first,
 * then the inputs in the world, whose bounds go through the main camera into pixels. An input in
 * the world is listed only if one of the pixels tried would really give it the press. Touchables,
 * DrawnArea and PressReaches cope with a missing camera, while the conversions between world and
 * pixels need one.
 */
#include "driver/observation.h"

#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/pointer.h"
#include "framework/stage/base_life_cycle.h"
#include "module/input/input_manager.h"
#include "shell/popup/popup_manager.h"

namespace {

using Vorla::Module::Input::InputManager;
using Vorla::Module::Input::UserInput;

/// The pixel nearest to the middle of `area` where a press would go to `input`.
std::optional<Vec2> FreeSpot(const InputManager::Picking& picking, const UserInput* input, const Rect& area) {
    // Needs a main camera, which the caller has checked for.
    const Affine toWorld = Camera::Main()->WorldToScreenTransform().Inverse();
    const auto isFree = [&](Vec2 pixel) {
        return picking.At(toWorld.Point(pixel)) == input && !IsOverInterface(pixel);
    };
    constexpr int kRings = 6;
    // Searches a grid of 13 by 13 points in square rings from the middle outwards, so the first
    // free pixel found is on the innermost ring that has one.
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            // The top and bottom rows of a ring take every column, the rows between only its two
            // ends: in ring 2, row 0 tries -2 and 2. Ring 0 steps by 1, as a step of 0 would never
            // end.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                // The outermost ring lies 6/13 of the size from the middle, so the points stay
                // inside the area.
                const Vec2 pixel = area.Center() + area.Size() * Vec2(x, y) / (2.f * kRings + 1);
                if (isFree(pixel)) return pixel;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Touchable> Touchables() {
    std::vector<Touchable> touchables;
    for (const InterfaceTouchable& control : InterfaceTouchables()) {
        touchables.push_back({control.node, control.screenRect, control.screenRect.Center(), true});
    }
    const Camera* camera = Camera::Main();
    if (!camera || !InputManager::Exist()) return touchables;
    // Made once and shared by the searches below, each of which may ask it about up to 169 pixels.
    const InputManager::Picking picking(*InputManager::Instance());
    for (const UserInput* input : InputManager::Instance()->Touchables()) {
        const Rect area = camera->WorldToScreenTransform()
                              .Bounds(input->TouchCollider()->Bounds())
                              .Intersection(camera->PixelRect());
        if (area.Empty()) continue;
        // Under an open popup's panel nothing needs looking for.
        const Affine toWorld = camera->WorldToScreenTransform().Inverse();
        // Tested by the area's corners in the world, which spares a hidden input the whole search.
        if (picking.IsShielded(
                input, {toWorld.Point(area.min), toWorld.Point(area.max),
                        toWorld.Point({area.min.x, area.max.y}), toWorld.Point({area.max.x, area.min.y})}))
            continue;
        // An input that is on screen but covered at each point tried is left out.
        if (const auto spot = FreeSpot(picking, input, area))
            touchables.push_back({input->GetNode(), area, *spot});
    }
    return touchables;
}

Rect DrawnArea(const Node* node, bool withFigures) {
    const Camera* camera = Camera::Main();
    if (!camera || !node) return {};
    constexpr float kUnseen = 0.05f;
    std::optional<Rect> drawn;
    // A part that waits off the screen, like a lid above it, is not part of what is seen.
    const auto include = [&](const Rect& worldArea) {
        const Rect area = camera->WorldToScreenTransform().Bounds(worldArea).Intersection(camera->PixelRect());
        if (area.Empty()) return;
        // The first visible area starts the union; growing an empty Rect instead would draw in a
        // place where nothing is seen.
        drawn = drawn ? drawn->Including(area.min).Including(area.max) : area;
    };
    for (const SpriteRenderer* picture : node->GetAllInChildren<SpriteRenderer>()) {
        if (!picture->IsActiveAndEnabled() || picture->color.a < kUnseen || !picture->sprite) continue;
        include(picture->Bounds());
    }
    for (const Skeleton* figure : node->GetAllInChildren<Skeleton>()) {
        if (!withFigures || !figure->IsActiveAndEnabled() || figure->color.a < kUnseen) continue;
        // A skeleton's bounds are local and must go through its node's transform, while a sprite's
        // are used as they come.
        include(figure->GetNode()->WorldTransform().Bounds(figure->LocalBounds()));
    }
    return drawn.value_or(Rect{});
}

bool PressReaches(Vec2 pixel, const Node* node) {
    const Camera* camera = Camera::Main();
    // The interface is asked first, since a control over this pixel would take the press before
    // anything in the world.
    if (!camera || !InputManager::Exist() || IsOverInterface(pixel)) return false;
    const UserInput* input = InputManager::Instance()->TouchableAt(camera->ScreenToWorld(pixel));
    return input && (input->GetNode() == node || input->GetNode()->IsBelow(node));
}

std::string RunningStepName() {
    const BaseLifeCycle* step = BaseLifeCycle::Running();
    return step ? TypeNameOf(*step) : "";
}

std::optional<Dialog> TopDialog() {
    using Vorla::Module::Popup::PopupManager;
    const auto* top = PopupManager::Exist() ? PopupManager::Instance()->Top() : nullptr;
    if (!top) return std::nullopt;
    return Dialog{top->GetNode()->Name(), top->VisibleTexts()};
}

Vec2 Flipped(Vec2 pixel) {
    // Its own inverse, so it serves both directions: on a screen 720 high, 100 becomes 620 and 620
    // becomes 100.
    return {pixel.x, Screen::Height() - pixel.y};
}

Vec2 ToPixel(Vec2 worldPoint) {
    return Camera::Main()->WorldToScreen(worldPoint);
}

Vec2 ToWorld(Vec2 pixel) {
    return Camera::Main()->ScreenToWorld(pixel);
}
