/*
 * Frames the face and lets the child rub away three stains, each with its own zone, rub and
 * skeleton slot under the same index. OnDrag looks for an unfinished stain under the cloth's
 * working end and hands it to Scrub, which pales it and fades it out when its rub is done. When
 * the three rubs are done, Clean sends the cloth away and ends the step.
 */
#include "activities/bath/washing/bath01_towel.h"

namespace {

constexpr float kFrameSeconds = 0.8f;
constexpr float kHandAfter = 1;
/// A stain pales to about a third while it is rubbed, and then fades out.
constexpr float kPaling = 0.5f * 0.95f;
// Where the paling stops: 1 - 0.475 * 1.5 is 0.2875, so the final fade takes over with no visible
// jump. It has to follow kPaling and kTimeMax.
constexpr float kLastAlpha = 0.28f;
constexpr float kFadeSeconds = 0.5f;

std::string StainSlot(int stain) {
    return fmt::format("stain_{}", stain);
}

}  // namespace

void Bath01Towel::Begin() {
    baby = Baby();
    for (Rub& rubbing : _rubbing) rubbing.Reset();
    BathData()->BabyIdleAni(baby);
    Frame(kFaceScale, kFaceFrame, kFrameSeconds);
    DelayCallback(kHandAfter, Bind([this] { BringIn(); }));
}

void Bath01Towel::OnClick(Node* cloth) {
    Tweens::Kill(cloth);
    SetAnimation(baby, StageAni("closeeyes"), true);
    TakeFromHand();
    pace.Begin();
    PlaySound("object_select");
    SetScale(cloth, kHeldScale);
}

void Bath01Towel::OnDrag(Node* /*cloth*/) {
    if (IsDone()) return;
    const float frames = pace.Frames();
    const Vec2 end = WorkingEnd();
    int found = -1;
    // One stain is rubbed per drag; where zones overlap, the lowest unfinished index wins.
    for (int i = 0; i < 3 && found < 0; ++i) {
        if (!_rubbing[i].IsDone() && target[i]->OverlapPoint(end)) found = i;
    }
    if (found >= 0) {
        Scrub(found, frames);
    } else {
        SetRubbing(false);
    }
    if (std::ranges::all_of(_rubbing, &Rub::IsDone)) Clean();
}

void Bath01Towel::Scrub(int stain, float frames) {
    _rubbing[stain].Stroke(frames);
    PlaySound("bath_1_towel");
    // Progress runs from 0 to 1, so half a rub gives 0.75 s and an alpha of about 0.64.
    const float seconds = _rubbing[stain].Progress() * kTimeMax;
    SetSkeletonSlotColor(baby, StainSlot(stain), Color::White().WithAlpha(1 - kPaling * seconds));
    if (_rubbing[stain].IsDone()) {
        target[stain]->SetEnabled(false);
        Skeleton* face = baby;
        const std::string slot = StainSlot(stain);
        // The callbacks are bound to the skeleton and hold a copy of the slot's name, so the fade
        // doesn't depend on this step. The slot is emptied at the end.
        Tweens::Float(kLastAlpha, 0, kFadeSeconds, face->Bind([face, slot](float alpha) {
            SetSkeletonSlotColor(face, slot, Color::White().WithAlpha(alpha));
        })).OnComplete(face->Bind([face, slot] { SetSkeletonSlot(face, slot, ""); }));
    }
    // An empty name means that the cloth is at rest. Without the test, "move" would be started
    // anew at every stroke.
    if (towel->AnimationName().empty()) SetRubbing(true);
}

void Bath01Towel::SetRubbing(bool rubbing) {
    for (ParticleSystem* particles : eff) SetParticleEmission(particles, rubbing);
    if (rubbing) {
        towel->Play("move", true);
    } else {
        towel->PlayEmpty();
    }
}

void Bath01Towel::Clean() {
    PlaySound(BabyKey("bath_1_{0}_joy_01"));
    SetAnimation(baby, StageAni("joy"), true);
    PlayEffect(BathEffect::Clean);
    PlaySound("bath_1_towel_particle");
    SetRubbing(false);
    FlyOut(Bind([this] { Done(); }));
}

void Bath01Towel::OnRelease(Node* cloth) {
    SetRubbing(false);
    PlaySound(BabyKey("bath_1_{0}_refuse"));
    SetAnimation(baby, StageAni("idle_02"), true);
    SetScale(cloth, kRestScale);
}
