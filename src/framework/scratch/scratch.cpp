/*
 * Decides what rubbing does to a pixel of a sheet and what happens once the sheet is complete.
 * Scratch copies the picture's pixels onto a transparent sheet, while ScratchRemove changes alpha
 * alone. Both end by turning touches off and raising onPaintComplete, the first at once and the
 * second after a delay.
 */
#include "framework/scratch/scratch.h"

#include <algorithm>

#include "framework/toolbox/timing.h"

namespace {

/// The brush's soft rim, up to 60 % alpha, reveals nothing.
constexpr int kBrushRimAlpha = 153;
constexpr float kSuccessFadeSeconds = 0.5f;

void FadeAll(const std::vector<Ref<SpriteRenderer>>& images, float alpha) {
    for (SpriteRenderer* image : images) Tweens::Fade(image, alpha, kSuccessFadeSeconds);
}

}  // namespace

void Scratch::SetMask() {
    Sheet()->GetNode()->Get<SpriteMask>()->sprite = Sheet()->sprite;
    Sheet()->SetEnabled(false);
}

void Scratch::PrepareSheet() {
    std::ranges::fill(sketchTexture2->Pixels(), Pixel{255, 255, 255, 0});
}

bool Scratch::Reaches(Pixel brush) const {
    return brush.a > kBrushRimAlpha;
}

bool Scratch::Rub(Pixel& shown, Pixel picture) const {
    // Transparent picture pixels and those already shown report false, so rubbing them again
    // yields nothing.
    if (picture.a == 0 || shown == picture) return false;
    shown = picture;
    return isScratch;
}

void Scratch::OnComplete() {
    if (clearWhenSusscess) {
        FadeAll(fadeInSuccessImgList, 1);
        TendraCommon::DelayCallback(kSuccessFadeSeconds, Bind([this] { FadeAll(fadeOutSuccessImgList, 0); }));
    }
    SetTouchEnable(false);
    onPaintComplete.Invoke();
}

void TendraScratch::SketchStart() {
    Scratch::SketchStart();
    // Comes after the base start, so that whatever it leaves in the counter is cleared before
    // Measure.
    curErasedPixel = 0;
    Measure();
}

bool ScratchRemove::Rub(Pixel& shown, Pixel /*picture*/) const {
    const std::uint8_t targetAlpha = isScratch ? 0 : 255;
    if (shown.a == targetAlpha) return false;
    shown.a = targetAlpha;
    return true;
}

void ScratchRemove::OnComplete() {
    if (_report.IsActive()) return;
    if (!fadeSuccessImgList.empty()) Tweens::Fade(fadeSuccessImgList.front(), 1, kSuccessFadeSeconds);
    if (clearWhenSusscess) SketchClear(clearTime);
    const Action report = Bind([this] {
        SetTouchEnable(false);
        onPaintComplete.Invoke();
    });
    // Touches are left as they are for `clearTime`, since the report is what turns them off.
    _report = TendraCommon::DelayCallback(clearTime, report);
}
