/*
 * Follows one press from start to release, once a frame. Press picks the handler, Move tracks
 * whether the pointer is still over it and offers a drag once, and Release ends both. The handlers
 * are called from here directly, so any of them may switch others off, and most calls are preceded
 * by a check that the receiver is still live.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// Design pixels that a press may wander before it is a drag.
constexpr float kDragThreshold = 10;

PointerHandler* NearestHandler(const Node* node, auto accepts) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && accepts(handler)) return handler;
        }
    }
    return nullptr;
}

bool IsLive(const PointerHandler* handler) {
    return handler && handler->IsActiveAndEnabled();
}

}  // namespace

Node* PointerDispatch::NodeAt(Vec2 screenPoint) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (const Graphic* graphic = canvas->Raycast(screenPoint)) return graphic->GetNode();
    }
    return nullptr;
}

PointerHandler* PointerDispatch::PressTaker(const Node* hit) {
    return NearestHandler(hit, [](const PointerHandler* handler) { return handler->TakesPresses(); });
}

void PointerDispatch::BeginFrame() {
    _event.position = Input::PointerPosition();
    if (Input::PointerDown()) {
        Press();
    } else if (Input::PointerHeld() || Input::PointerUp()) {
        Move();
    }
    // Not an else: a tap that begins and ends within one frame still gets both its press and its
    // release. On a later release, Move has already updated _inside for the click.
    if (Input::PointerUp()) Release();
    if (Input::Wheel() != Vec2(0)) {
        // The predicate does the work here: each OnWheel that returns false passes the wheel on to
        // the next handler up.
        NearestHandler(NodeAt(_event.position),
                       [](PointerHandler* handler) { return handler->OnWheel(Input::Wheel()); });
    }
}

void PointerDispatch::Press() {
    _event.pressPosition = _event.position;
    _origin = NodeAt(_event.position);
    _pressed = PressTaker(_origin);
    // Reset so that SetInside sees a change and sends the enter.
    _inside = false;
    SetInside(true);
    if (IsLive(_pressed)) _pressed->OnPointerDown(_event);
}

void PointerDispatch::Move() {
    if (_origin) OfferDrag();
    if (_pressed) SetInside(PressTaker(NodeAt(_event.position)) == _pressed);
    if (IsLive(_dragged)) _dragged->OnDrag(_event);
}

void PointerDispatch::OfferDrag() {
    const Vec2 moved = _event.position - _event.pressPosition;
    const auto* canvas = _origin->GetInParents<Canvas>();
    if (!canvas || glm::length(moved) < kDragThreshold * canvas->ScaleFactor()) return;

    // Emptying _origin means the drag is offered once per press, even if nobody takes it.
    _dragged = NearestHandler(std::exchange(_origin, nullptr),
                              [moved](const PointerHandler* handler) { return handler->TakesDrag(moved); });
    if (!_dragged) return;
    if (_pressed.Get() != _dragged.Get()) {
        // Has to come before _pressed is emptied, since the exit is sent to that handler. Release
        // then finds no pressed handler and sends no click. A handler that takes the drag of its
        // own press keeps both.
        SetInside(false);
        if (PointerHandler* pressed = std::exchange(_pressed, nullptr); IsLive(pressed))
            pressed->OnPointerUp(_event);
    }
    _dragged->OnBeginDrag(_event);
}

void PointerDispatch::Release() {
    _origin = nullptr;
    PointerHandler* pressed = std::exchange(_pressed, nullptr);
    if (IsLive(pressed)) pressed->OnPointerUp(_event);
    if (IsLive(pressed) && _inside) pressed->OnPointerClick(_event);
    // Sent without the live check, so a handler that was disabled during the drag still learns
    // that it ended.
    if (PointerHandler* dragged = std::exchange(_dragged, nullptr)) dragged->OnEndDrag(_event);
}

void PointerDispatch::SetInside(bool inside) {
    if (std::exchange(_inside, inside) == inside || !IsLive(_pressed)) return;
    if (inside) {
        _pressed->OnPointerEnter(_event);
    } else {
        _pressed->OnPointerExit(_event);
    }
}

}  // namespace Engine
