#pragma once

#include "engine/core/service.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns the primary pointer into calls of `PointerHandler`s, before any `Update`. Internal to the engine.
class PointerDispatch : public Service {
public:
    /// The node of the frontmost graphic that catches the pointer there.
    static Node* NodeAt(Vec2 screenPoint);
    static PointerHandler* PressTaker(const Node* hit);

    void BeginFrame() override;

private:
    void Press();
    void Move();
    void Release();
    void OfferDrag();
    void SetInside(bool inside);

    PointerEvent _event;
    /// The node under the press, until a drag has been offered.
    Ref<Node> _origin;
    Ref<PointerHandler> _pressed;
    Ref<PointerHandler> _dragged;
    bool _inside = false;
};

}  // namespace Engine
