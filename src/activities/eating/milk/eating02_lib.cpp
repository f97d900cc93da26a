/*
 * Runs in two phases told apart by _state: the cap is dragged onto the bottle, then swipes over
 * spinTarget screw it down. PutOn joins the two, and each finished swipe runs one Twist until the
 * count reaches kTwists.
 */
#include "activities/eating/milk/eating02_lib.h"

namespace {

constexpr float kFittedScale = 0.7f;
constexpr int kTwists = 3;
constexpr float kTwistSeconds = 0.66f;
constexpr float kSinkPerTwist = 0.06f;
constexpr float kTwistSquash = 0.95f;

}  // namespace

void Eating02Lib::Begin() {
    SlideIn(bottleParent);
    BringIn();
}

void Eating02Lib::Offer() {
    DragStep::Offer();
    if (!first) ObjectCommonAnimationWave(obj);
}

void Eating02Lib::StartSequence() {
    // The guide depends on the phase: first it leads to the loose cap, later it shows the swipe.
    if (_state == State::CapOff) {
        GuideTo(obj);
    } else {
        SetGuide(SetTouchGuide(kGuideDelay, kForever));
    }
}

void Eating02Lib::StopSequence() {
    hand->SetActive(false);
    DragStep::StopSequence();
}

Routine Eating02Lib::PutOn() {
    PlaySound("object_stick");
    Tweens::Kill(obj);  // It may still be wobbling from a miss.
    Tweens::Scale(obj, kFittedScale, 0.5f);
    co_await MoveOnto(obj, target);

    // As a child of the bottle, the cap is squashed along with it in Twist, and its sinking is
    // measured in the bottle's space.
    obj->SetParent(bottleParent);
    _state = State::CapOn;
    SetUserTouch(spinTarget, true);
    co_await ObjectCommonAnimationWave(bottleParent);
    StartSequence();
    GuideOnce(SetTouchGuide(0, 1));
}

void Eating02Lib::OnClickTarget() {
    StopSequence();
    _swipe.Begin();
}

void Eating02Lib::OnDragTarget() {
    if (_swipe.IsDone()) StartRoutine(Twist());
}

Routine Eating02Lib::Twist() {
    PlaySound("milk_3_cap_drag");
    ++_count;
    // Touch stays off until the spin has ended, so that a swipe cannot start another twist
    // halfway.
    SetUserTouch(spinTarget, false);
    PlayEffect(EatingEffect::Twist, obj->Position());
    Tweens::ScaleY(bottleParent, kTwistSquash, kTwistSeconds).SetEase(Ease::Linear).OnComplete(Bind([this] {
        SetScale(bottleParent, 1);
    }));
    // Relative, so the twists add up: three of 0.06 lower the cap by 0.18.
    Tweens::LocalMoveY(obj, -kSinkPerTwist, kTwistSeconds).SetRelative().SetEase(Ease::Linear);
    const Signal spun;
    obj->Get<Skeleton>()->Play("spin", false, spun);
    co_await spun;

    if (_count < kTwists) {
        StartSequence();
        SetUserTouch(spinTarget, true);
    } else {
        DelayCallback(kPauseSeconds, Bind([this] { Done(); }));
    }
}
