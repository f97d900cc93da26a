/*
 * Shows one picture per real second, from the last sprite down to the first, then hides the
 * picture and calls back. `StartCountDown` first clears whatever an earlier run left behind, then
 * keeps the handle of the new routine, which is what lets a later call stop it midway.
 */
#include "activities/hide/countdown.h"

#include "engine/render/staging.h"
#include "framework/toolbox/curves.h"
#include "framework/toolbox/timing.h"

namespace {

constexpr float kPoppedScale = 1.3f;
constexpr float kDigitSettleSeconds = 0.3f;
constexpr float kSignalSettleSeconds = 0.5f;
constexpr float kWobbleDegrees = 10;
constexpr float kSignalFadeSeconds = 1;
constexpr float kSecondsEach = 1;

}  // namespace

void HideCountDown::StartCountDown(Action callback) {
    Init();
    _countDown = StartRoutine(CountDown(std::move(callback)));
}

void HideCountDown::Init() {
    _countDown.Stop();
    _countDown = {};
    // A later run in the same scene starts from a clean picture.
    Node* shown = renderer->GetNode();
    // The scale and wobble tweens run on the node and the fade on the renderer, so both need
    // killing before rotation and alpha are reset; the wobble loops forever and would otherwise go
    // on turning the digits.
    Tweens::Kill(shown);
    Tweens::Kill(renderer.Get());
    shown->SetLocalRotation(0);
    renderer->color.a = 1;
    TendraCommon::PlaySoundNow("hide_1_countdown");
}

Routine HideCountDown::CountDown(Action callback) {
    Node* shown = renderer->GetNode();
    shown->SetActive(true);
    // Four sprites give 3, 2, 1, 0, one second each, which adds up to `kSeconds`.
    for (int count = static_cast<int>(sprites.size()) - 1; count >= 0; --count) {
        shown->SetLocalScale(kPoppedScale);
        renderer->sprite = sprites.at(count);
        if (count > 0) {
            Tweens::Scale(shown, 1, kDigitSettleSeconds).SetEase(Ease::Linear);
        } else {
            // Two loops of half a second, down to 1 and back to 1.3, fill the signal's one second
            // while it fades.
            Tweens::Scale(shown, 1, kSignalSettleSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
            Tweens::LocalRotate(shown, kWobbleDegrees, kSignalSettleSeconds)
                .SetEase(curve)
                .SetLoops(kForever, LoopType::Restart);
            Tweens::Fade(renderer, 0, kSignalFadeSeconds);
        }
        co_await RealSeconds(kSecondsEach);
    }
    shown->SetActive(false);
    // The handle is cleared before the callback, so that a callback which starts a new countdown
    // does not stop the routine it is called from.
    _countDown = {};
    if (callback) callback();
}

HideCountDown* AddCountDown(Node* parent, Vec2 position, int order) {
    Node* node = Node::Create("countdown", parent, position);
    auto* countDown = node->Add<HideCountDown>();
    countDown->renderer = AddPicture(node, "hide/countdown/count_3", Vec2(0), order);
    countDown->renderer->GetNode()->SetActive(false);
    countDown->sprites = {Sprite::Find("hide/countdown/count_go"), Sprite::Find("hide/countdown/count_1"),
                          Sprite::Find("hide/countdown/count_2"), Sprite::Find("hide/countdown/count_3")};
    countDown->curve = Curves::ToAndFro();
    return countDown;
}
