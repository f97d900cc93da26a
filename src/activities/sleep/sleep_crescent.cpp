/*
 * Runs the lamp step: the lamp drops in and sways without end, while a repeating guide tugs the
 * cord. Pressing the cord only pulls it down. The release lets it spring back and decides, by
 * where the finger is, whether the lights come on. Once they do, a delay ends the step.
 */
#include "activities/sleep/sleep_crescent.h"

#include "activities/sleep/sleep.h"

namespace {

constexpr float kComeDownSeconds = 1;
constexpr float kSwayDegrees = 3;
constexpr float kSwaySeconds = 2;
constexpr float kTugY = -0.2f;
constexpr float kTugSeconds = 0.2f;
/// Two tugs, down and up each.
constexpr int kTugLegs = 4;
constexpr float kPulledY = -0.5f;
constexpr float kPullSeconds = 0.5f;
constexpr float kGlowSeconds = 1;
constexpr float kFallAsleepSeconds = 4;

/// Out to one side, back, out to the other and back.
Curve Sway() {
    // With 3 degrees and 2 seconds, the lamp leans 3 degrees one way at 0.5 seconds and 3 the
    // other way at 1.5.
    return {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}};
}

}  // namespace

void SleepCrescent::Begin() {
    SetSkeletonAnimation(Baby(), GetAniName("sleep"), true, false,
                         Bind([] { PlaySound(BabyKey("sleep_4_{0}_sleep")); }));
    PlaySound("object_appear");
    objParent->SetPosition(pos[0]->Position());
    Tweens::MoveY(objParent, pos[1]->Position().y, kComeDownSeconds).SetEase(Ease::InOutBack);
    SetUserTouch(line, true);
    StartSequence();
    Tweens::Rotate(curveObj, kSwayDegrees, kSwaySeconds).SetEase(Sway()).SetLoops(kForever);
}

void SleepCrescent::StartSequence() {
    Sequence guide = NewGuide(this, kGuideSound, kGuideDelay, kForever);
    guide.Append(Tweens::LocalMoveY(line, kTugY, kTugSeconds)
                     .SetEase(Ease::Linear)
                     .SetLoops(kTugLegs, LoopType::Yoyo));
    SetGuide(guide);
}

void SleepCrescent::OnClick(Node* /*sender*/) {
    Tweens::LocalMoveY(line, kPulledY, kPullSeconds);
    PlaySound("sleep_4_lamp_switch");
}

void SleepCrescent::OnRelease(Node* sender) {
    Tweens::LocalMoveY(line, 0, kPullSeconds);
    // The cord slides down under a finger that holds it, so where it hangs at rest counts as on it too.
    Rect cord = sender->Get<UserInput>()->touchCollider->Bounds();
    // A cord hanging 0.5 below its holder has the top of its area raised by 0.5. The lower limit
    // of 0 keeps the area from shrinking if the cord is above its rest.
    cord.max.y += std::max(0.f, line->Parent()->Position().y - line->Position().y);
    if (cord.Contains(GetMouseWorldPosition())) SwitchOn();
}

void SleepCrescent::SwitchOn() {
    // Turned off first, so that a second tug during the wait cannot start the lights and the
    // ending again.
    SetUserTouch(line, false);
    PlaySound("narr_babysitter_35");
    for (SpriteRenderer* light : lights) Tweens::Fade(light, 1, kGlowSeconds);
    PlayEffect(SleepEffect::NightLights);
    DelayCallback(kFallAsleepSeconds, Bind([this] {
                      Done();
                      EffectManager::Instance()->StopEffect(static_cast<int>(SleepEffect::NightLights));
                      // Started by the music box step, whose notes play on after that step is
                      // over.
                      EffectManager::Instance()->StopEffect(static_cast<int>(SleepEffect::MusicNotes));
                  }));
}
