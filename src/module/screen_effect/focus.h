#pragma once

#include <variant>

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

namespace Vorla::Module::ScreenEffect {

/// The spotlight: it covers the screen but for a hole.
class Focus : public Graphic {
public:
    using Easing = std::variant<Ease, Curve>;

    /// The sizes at which it hides all of the screen, and none of it.
    static constexpr float kClosed = 0;
    static constexpr float kOpen = 2.5f;

    /// The hole's centre, in screen pixels.
    void SetPosition(Vec2 position) { _maskPosition = position / Screen::Size(); }
    /// Acts at the next tween update.
    void SetAlpah(float alpha) { Tweens::Fade(this, alpha, 0); }
    void SetEase(Easing easing) { _easing = std::move(easing); }
    /// The hole takes the shape of the picture's solid part. It is round until one is set.
    void SetTexture2D(Sprite shape) { _shape = std::move(shape); }
    void SetSize(float size) { _scale = size; }
    void Change(float radius, float duration, Action endCallback = {});

    float Size() const { return _scale; }

    void Draw(DrawList& list) override;

private:
    Vec2 _maskPosition{0.5f};
    Sprite _shape;
    float _scale = kOpen;
    Easing _easing = kDefaultEase;
};

}  // namespace Vorla::Module::ScreenEffect
