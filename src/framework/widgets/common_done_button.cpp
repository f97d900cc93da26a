/*
 * Runs the done button through its life: it drops in, pulses as a guide, sinks when pressed, and
 * on release either acts and leaves or returns to waiting. `sequenceDone` holds the guide and also
 * tells ShowDoneButton that the button is already on its way.
 */
#include "framework/widgets/common_done_button.h"

#include "framework/toolbox/moves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"
#include "framework/toolbox/touch_guides.h"

using namespace TendraCommon;

namespace {

constexpr float kHiddenAbove = 4;
constexpr float kDropSeconds = 0.6f;
constexpr float kPressedY = -0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kBreathScale = 1.05f;
constexpr float kBreathSeconds = 5;

}  // namespace

void CommonDoneButton::ShowDoneButton() {
    // Owners ask on every stroke, so also during the first frames of the drop.
    if (doneButton->LocalPosition().y <= kHiddenAbove || sequenceDone.IsActive()) return;
    PlaySound("object_appear");
    SetUserTouch(Face(), true);
    Tweens::LocalMoveY(doneButton, 0, kDropSeconds).SetEase(Ease::OutBack);
    // The curve ends where it began, so each loop joins the next without a jump; the peak of 1.05
    // comes half-way.
    Tweens::Scale(Face(), kBreathScale, kBreathSeconds).From(1.f).SetEase(curve).SetLoops(kForever);
    sequenceDone = ObjectTouchGuideWaitScaleWave(Face(), guideSound);
}

void CommonDoneButton::OnClickDone(Node* /*sender*/) {
    PlaySound("object_select_03");
    Tweens::LocalMoveY(doneButton, kPressedY, kMoveSeconds);
    // Rewinding puts the face back to its size before the pulse.
    sequenceDone.RewindAndKill();
}

void CommonDoneButton::OnReleaseDone(Node* sender) {
    Tweens::LocalMoveY(doneButton, 0, kMoveSeconds);
    // A release away from the face cancels the press: `act` does not run and the guide starts
    // again.
    if (!sender->Child(0)->Get<Collider>()->Bounds().Contains(GetMouseWorldPosition())) {
        sequenceDone = ObjectTouchGuideWaitScaleWave(Face(), guideSound);
        return;
    }
    act();
    SetUserTouch(Face(), false);
    Tweens::LocalMoveY(doneButton, kHiddenAbove, kMoveSeconds).SetRelative();
}
