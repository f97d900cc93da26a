/*
 * Opens and closes a panel by fading the dimmed background and scaling the panel together; PopupIn
 * stores a callback that PopupOut later runs.
 */
#include "framework/widgets/common_popup.h"

#include "engine/render/renderer.h"
#include "framework/toolbox/timing.h"

namespace {

constexpr float kDimAlpha = 0.5f;

}  // namespace

void CommonPopup::PopupIn(Action act) {
    TendraCommon::PlaySound("object_appear_02");
    GetNode()->SetActive(true);
    Tweens::Fade(background, kDimAlpha, duration).From(0.f).SetEase(Ease::Linear);
    Tweens::Scale(popup, 1, duration).From(0.f).SetEase(Ease::OutBack);
    callback = std::move(act);
}

void CommonPopup::PopupOut(Action act) {
    TendraCommon::PlaySound("object_disappear_02");
    Tweens::Fade(background, 0, duration).From(kDimAlpha).SetEase(Ease::Linear);
    Tweens::Scale(popup, 0, duration).From(1.f).SetEase(Ease::InBack).OnComplete(Bind([this, act] {
        // Comes first, so that both callbacks find the popup already switched off.
        GetNode()->SetActive(false);
        callback();
        act();
    }));
}
