#include "activities/bath/washing/washing_step.h"

namespace {

constexpr float kFrameSeconds = 0.8f;
constexpr float kUprightSeconds = 0.3f;

}  // namespace

void WashingStep::BringProp(Action ready) {
    _taken = false;
    hand->HandUp(parent, Bind([this, ready] {
                     Offer();
                     ready();
                 }));
}

void WashingStep::Offer() {
    SetUserTouch(obj, true);
    StartSequence();
}

void WashingStep::Frame(float scale, Vec2 position, float seconds) const {
    Tweens::Scale(stage, scale, seconds);
    Tweens::Move(stage, position, seconds);
}

void WashingStep::TakeUp(Node* prop) {
    if (std::exchange(_taken, true)) return;
    Tweens::LocalRotate(prop, 0, kUprightSeconds);
    hand->HandDown();
}

void WashingStep::FlyOut(Action gone) {
    SetUserTouch(obj, false);
    SendAway(obj).OnComplete(std::move(gone));
}
