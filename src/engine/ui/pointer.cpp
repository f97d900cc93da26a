/*
 * Relates nodes to the screen through the canvas above them, and asks PointerDispatch what a point
 * would hit. Visibility and reach are worked out anew on each call, from the current transforms.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_dispatch.h"

namespace Engine {
namespace {

Affine LocalToScreen(const Node* node) {
    const auto* canvas = node->GetInParents<Canvas>();
    return (canvas ? canvas->WorldToScreen() : Affine()) * node->WorldTransform();
}

Rect VisibleRect(const Node* node) {
    Rect visible = ScreenRect(node);
    for (const Node* above = node; above; above = above->Parent()) {
        // The canvas cuts off what lies outside it just as a clip does. The walk starts at the
        // node itself, so its own clip counts too.
        if (above->Get<RectClip>() || above->Get<Canvas>()) visible = visible.Intersection(ScreenRect(above));
    }
    return visible;
}

}  // namespace

bool IsOverInterface(Vec2 screenPoint) {
    return PointerDispatch::NodeAt(screenPoint);
}

bool IsPointerOverInterface() {
    return IsOverInterface(Input::PointerPosition());
}

std::vector<InterfaceTouchable> InterfaceTouchables() {
    std::vector<InterfaceTouchable> touchables;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        for (const PointerHandler* handler : canvas->GetNode()->GetAllInChildren<PointerHandler>()) {
            const Rect visible = VisibleRect(handler->GetNode());
            if (!handler->IsInteractable() || visible.Empty()) continue;
            // Leaves out a handler whose centre is covered by another graphic, or by a child that
            // would take the press itself.
            if (PointerDispatch::PressTaker(PointerDispatch::NodeAt(visible.Center())) != handler) continue;
            touchables.push_back({handler->GetNode(), visible});
        }
    }
    return touchables;
}

Rect ScreenRect(const Node* node) {
    const auto* rect = node->Get<RectTransform>();
    return LocalToScreen(node).Bounds(rect ? rect->LocalRect() : Rect());
}

Vec2 ScreenToLocal(const Node* node, Vec2 screenPoint) {
    // Needs a transform that can be inverted, which one with a scale of zero cannot.
    return LocalToScreen(node).Inverse().Point(screenPoint);
}

}  // namespace Engine
