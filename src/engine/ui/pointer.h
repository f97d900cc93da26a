#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// In screen pixels, y up.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// Base of the components that answer the pointer. A press goes to the nearest one on or above the graphic
/// that is hit, and so does all that follows, wherever the pointer goes. A drag is offered to that one and
/// then to those above it; when another takes it, the press ends without a click.
class PointerHandler : public Component {
public:
    /// False for a handler that only wants drags.
    virtual bool TakesPresses() const { return true; }
    /// False while a press would do nothing.
    virtual bool IsInteractable() const { return true; }

    /// A press begins with an enter; while it lasts, the pointer may leave and enter again.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, if that was over the handler.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    /// The mouse wheel. Returns whether it was used.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

/// Whether the interface catches the pointer at that point of the screen, or where the pointer now is.
bool IsOverInterface(Vec2 screenPoint);
bool IsPointerOverInterface();

struct InterfaceTouchable {
    Node* node;
    /// The part of it that shows, in screen pixels with y up.
    Rect screenRect;
};

/// Every control that a touch at its centre would reach now.
std::vector<InterfaceTouchable> InterfaceTouchables();

/// For a node under a canvas: where its rectangle is on the screen, and a point of the screen in its space.
Rect ScreenRect(const Node* node);
Vec2 ScreenToLocal(const Node* node, Vec2 screenPoint);

}  // namespace Engine
