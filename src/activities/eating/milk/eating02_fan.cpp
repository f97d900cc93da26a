/*
 * Turns cranking into cooling: while the crank turns, the blades spin and the thermometer's level
 * sinks, and a finished crank starts Finish. Update slows the blades and matches the wind and the
 * sound to their speed, which is kept nowhere but in the skeleton's time scale.
 */
#include "activities/eating/milk/eating02_fan.h"

namespace {

// The blades' speed, as the time scale of their skeleton.
constexpr float kCrankedSpeed = 1.5f;
// Applied on each Update, so after the last turn 1.5 falls to about 0.053 in 15 updates and to
// 0.042 in the 16th, which is below kBlowingSpeed and ends the wind.
constexpr float kSpeedKeptPerFrame = 0.8f;
constexpr float kBlowingSpeed = 0.05f;

constexpr float kNudgeDegrees = -8;

}  // namespace

void Eating02Fan::Begin() {
    SlideIn(bottleParent);
    PlaySound("narr_babysitter_13");
    PlaySound("object_appear");
    fanSk->SetTimeScale(0);
    SlideIn(obj, 0.5f, Bind([this] {
                Tweens::Scale(thermometer, 1, 0.5f).SetEase(Ease::OutBack);
                // The guide nudges the crank, which a quick child may be turning already.
                if (first) StartSequence();
            }));
}

Sequence Eating02Fan::SetTouchGuide(const std::string& soundId) const {
    return arrows->CrankGuide(center, kNudgeDegrees, soundId, kGuideDelay, kForever);
}

void Eating02Fan::Update() {
    fanSk->SetTimeScale(fanSk->TimeScale() * kSpeedKeptPerFrame);
    const bool blowing = fanSk->TimeScale() > kBlowingSpeed;
    if (blowing) {
        PlaySoundNow("milk_2_fan");
    } else {
        StopSound("milk_2_fan");
    }
    SetAnimation(windSk, blowing ? "wind" : "idle", true);
}

void Eating02Fan::OnClick(Node* /*sender*/) {
    // Keeps the callback in Begin from starting the guide if the crank was touched before the
    // thermometer came in.
    first = false;
    PlaySound("object_select");
    StopSequence();
    SetScale(center, kPressedScale);
}

void Eating02Fan::OnDrag(Node* /*sender*/) {
    if (!_crank.Turn(center, stick)) return;
    fanSk->SetTimeScale(kCrankedSpeed);
    // The level follows the crank's progress and not time, so it stands still when the child
    // pauses.
    mask->SetPosition(Lerp(maskPos[0]->Position(), maskPos[1]->Position(), _crank.Progress()));
    if (_crank.IsDone()) StartRoutine(Finish());
}

void Eating02Fan::OnRelease(Node* /*sender*/) {
    SetScale(center, 1);
    StartSequence();
}

Routine Eating02Fan::Finish() {
    red->SetActive(false);
    // This is the bottle's steam, which Eating02Pot switched on after pouring.
    SetParticleEmission(steam, false);
    SetUserTouch(stick, false);
    PlayEffect(EatingEffect::Cooled, thermometer->Position());
    co_await After(kPauseSeconds);
    Tweens::Scale(thermometer, 0, 0.5f).SetEase(Ease::InBack);
    co_await SendAway(obj, 10);
    Done();
}
