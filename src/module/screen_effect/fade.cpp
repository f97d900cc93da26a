/*
 * Drives the cover image's colour and alpha through tweens, so that changes take effect in tween
 * order.
 */
#include "module/screen_effect/fade.h"

namespace Vorla::Module::ScreenEffect {

void Fade::SetColor(Color color) {
    // The alpha is read when the tween runs, not when the setter is called.
    Tweens::Delay(0, Bind([this, color] { _image->color = color.WithAlpha(_image->color.a); }));
}

void Fade::SetAlpha(float alpha) {
    Tweens::Fade(_image, alpha, 0);
}

void Fade::Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback) {
    Tweens::Fade(_image, fadeValue, fadeDuration).SetEase(easeType).OnComplete(std::move(endCallback));
}

}  // namespace Vorla::Module::ScreenEffect
