#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lets `content`, a child, be dragged about behind the node's rectangle. At position zero the content shows
/// its top left. A drag across the view's direction is left to a view further out, so views can be nested.
class ScrollView : public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content stops at its edges, and whether it glides on after a drag.
    bool bounded = true;
    bool inertia = true;
    /// When the view appears, and when the content has moved or changed its size, with the
    /// `NormalizedPosition`.
    Event<Vec2> onValueChanged;

    /// From 0 to 1: x from the left, y from the bottom, so that the top is 1.
    Vec2 NormalizedPosition() const;
    void SetVerticalPosition(float position);

    bool TakesPresses() const override { return false; }
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void OnEnable() override { _lastTravel.reset(); }
    void LateUpdate() override;

private:
    Vec2 Travel() const;
    void MoveTo(Vec2 position);

    bool _dragging = false;
    /// From the pointer to the content, while it is dragged.
    Vec2 _grip{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
    std::optional<Vec2> _lastTravel;
};

}  // namespace Engine
