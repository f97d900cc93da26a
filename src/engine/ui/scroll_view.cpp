/*
 * Scrolls by moving the content's anchoredPosition, which goes negative in x and positive in y as
 * later parts come into view. Drags, the wheel and the glide all go through MoveTo, which applies
 * the bounds and the allowed axes. LateUpdate compares the outcome with the last one reported and
 * raises the event.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 90;
/// What is left of the speed after a frame of gliding, and the speed at which the glide ends.
constexpr float kGlideKept = 0.95f;
constexpr float kRestSpeed = 10;
/// How much of each frame's movement goes into the speed of a throw.
constexpr float kSpeedSmoothing = 0.3f;

}  // namespace

Vec2 ScrollView::Travel() const {
    return glm::max(content->Size() - RectOf(this)->Size(), Vec2(0));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 at = content->anchoredPosition;
    return {InverseLerp(0, -Travel().x, at.x), 1 - InverseLerp(0, Travel().y, at.y)};
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity = Vec2(0);
    content->anchoredPosition.y = (1 - Clamp01(position)) * Travel().y;
}

void ScrollView::MoveTo(Vec2 position) {
    if (bounded) position = glm::clamp(position, Vec2(-Travel().x, 0), Vec2(0, Travel().y));
    if (horizontal) content->anchoredPosition.x = position.x;
    if (vertical) content->anchoredPosition.y = position.y;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = Vec2(0);
    // Measured from where the press began, so the distance moved before the drag was recognised is
    // made up in the first OnDrag.
    _grip = content->anchoredPosition - ScreenToLocal(GetNode(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 before = content->anchoredPosition;
    MoveTo(ScreenToLocal(GetNode(), event.position) + _grip);
    // Uses the movement that really took place, so pushing against an edge lets the speed die
    // away. From rest, a steady 1000 gives 300, then 510.
    _velocity = Lerp(_velocity, (content->anchoredPosition - before) / Time::kStep, kSpeedSmoothing);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Returning false lets a handler further up use the wheel.
    if (!vertical) return false;
    _velocity = Vec2(0);
    MoveTo(content->anchoredPosition - Vec2(0, notches.y * kWheelStep));
    return true;
}

void ScrollView::LateUpdate() {
    if (!_dragging) {
        _velocity *= inertia && glm::length(_velocity) > kRestSpeed ? kGlideKept : 0;
        // Runs even at rest, which brings bounded content back inside when its size has changed.
        MoveTo(content->anchoredPosition + _velocity * Time::kStep);
    }
    if (content->anchoredPosition == _lastPosition && Travel() == _lastTravel) return;
    // Stored before the event, so a move made by a listener is noticed in the next frame.
    _lastPosition = content->anchoredPosition;
    _lastTravel = Travel();
    onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Engine
