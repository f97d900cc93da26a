/*
 * Shared motions for the steps that work with a hand-held prop.
 */
#include "activities/bath/washing/washing_step.h"

namespace {

constexpr float kFrameSeconds = 0.8f;
constexpr float kUprightSeconds = 0.3f;

}  // namespace

void WashingStep::Frame(float scale, Vec2 position, float seconds) const {
    Tweens::Scale(stage, scale, seconds);
    Tweens::Move(stage, position, seconds);
}

void WashingStep::TakeFromHand() {
    // A lowered hand means the prop was already taken, so later presses neither turn it nor sink
    // the hand again.
    if (!hand->IsUp()) return;
    Tweens::LocalRotate(obj, 0, kUprightSeconds);
    LowerHand();
}

void WashingStep::FlyOut(Action gone) {
    SetUserTouch(obj, false);
    SendAway(obj).OnComplete(std::move(gone));
}
