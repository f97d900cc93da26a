/*
 * InitFocus opens the circle to scale 7 and hides it, and InFocus shrinks it from there: to 1
 * round the spot, then to 0, after which the callback runs.
 */
#include "play_room/lobby/focus_in_loading.h"

namespace {

constexpr float kOpenScale = 7;

}  // namespace

void FocusInLoading::InitFocus() {
    GetNode()->SetPosition(Vec2(0));
    focus->SetLocalScale(kOpenScale);
    focus->SetActive(false);  // The room is wider than even the open circle.
}

void FocusInLoading::InFocus(Vec2 pos, const Action& callback) {
    GetNode()->SetPosition(pos);
    focus->SetActive(true);
    Sequence(this)
        .Append(Tweens::Scale(focus, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::Scale(focus, 0, 0.7f).SetEase(Ease::InBack))
        .OnComplete(callback);
}
