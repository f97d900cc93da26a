#include "play_room/lobby/trailing_touch.h"

TrailingTouch::TrailingTouch(BoxCollider* box, float seconds)
    : _box(box),
      _size(box->size),
      _center(box->offset),
      _frames(static_cast<std::size_t>(std::ceil(seconds * Time::kFramesPerSecond))) {}

namespace {

/// Faster than anyone walks: the node was carried or put somewhere, and where it was is of no use.
constexpr float kJumpPerFrame = 0.1f;

}  // namespace

void TrailingTouch::LateUpdate() {
    const Node* node = _box->GetNode();
    const Vec2 now = node->WorldTransform().Point(_center);
    if (!_trail.empty() && glm::distance(_trail.back(), now) > kJumpPerFrame) _trail.clear();
    _trail.push_back(now);
    if (_trail.size() > _frames) _trail.pop_front();

    const Rect own = Rect::Around(_center, _size);
    Rect covered = own;
    for (const Vec2 past : _trail) {
        const Vec2 local = node->ToLocal(past);
        covered.min = glm::min(covered.min, local - _size / 2.f);
        covered.max = glm::max(covered.max, local + _size / 2.f);
    }
    // Never down over what it stands on, which takes touches of its own.
    covered.min.y = own.min.y;
    _box->size = covered.Size();
    _box->offset = covered.Center();
}
