/*
 * Animates the hole's size and draws the spotlight from it, at a centre kept as a share of the
 * screen.
 */
#include "module/screen_effect/focus.h"

#include "engine/ui/pointer.h"

namespace Vorla::Module::ScreenEffect {

void Focus::Change(float radius, float duration, Action endCallback) {
    const Tween tween = Tweens::Field(this, _scale, radius, duration).OnComplete(std::move(endCallback));
    std::visit([&tween](const auto& easing) { tween.SetEase(easing); }, _easing);
}

void Focus::Draw(DrawList& list) {
    if (_scale >= kOpen) return;
    const Vec2 center = ScreenToLocal(GetNode(), _maskPosition * Screen::Size());
    const Vec2 proportions = _shape ? _shape.Size() / _shape.Size().y : Vec2(1);
    // The height is `_scale` times the rect's diagonal, and the width follows the shape: a 200 x
    // 100 picture at 0.5 is half a diagonal high and a whole one wide.
    const Vec2 size = proportions * _scale * glm::length(RectOf(this)->Size());
    list.AddSpotlight(_shape, Rect::Around(center, size), GetNode()->WorldTransform(), color);
}

}  // namespace Vorla::Module::ScreenEffect
