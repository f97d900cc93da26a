/*
 * Opens the bath with a zoom to the face and a brushing that advances while the brush's working
 * end is over the teeth. OnClick starts the pace, OnDrag passes its frames to the rub, and the
 * rub's progress fades the residue. When the rub is done, Clean removes the residue, sends the
 * brush away and ends the step.
 */
#include "activities/bath/washing/bath01_tooth_brush.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr Vec2 kBubblesPlace{-6.5f, -3.6f};
constexpr float kZoomAfter = 3;
constexpr float kZoomScale = 2;
constexpr Vec2 kOnTheFace{0.11f, -0.49f};
constexpr float kZoomSeconds = 0.8f;
constexpr float kMouthOpensAfter = 1;
constexpr float kResidueFade = 0.95f;
constexpr float kPauseAfterwards = 2;

}  // namespace

void Bath01ToothBrush::Begin() {
    FirebaseManager::Instance()->ContentsClick(BabyKey("bath_{0}"));
    baby = Baby();
    _brushing.Reset();
    SetAnimation(baby, StageAni("idle_01"), true);
    PlayEffect(BathEffect::Bubbles, kBubblesPlace);
    for (const char* stain : {"stain_0", "stain_1", "stain_2"}) SetSkeletonSlot(baby, stain, stain);
    PlaySound("narr_babysitter_25");
    StartRoutine(LeadIn());
}

Routine Bath01ToothBrush::LeadIn() {
    co_await After(kZoomAfter);
    PlaySound("bath_1_zoom");
    Frame(kZoomScale, kOnTheFace, kZoomSeconds);
    co_await After(kMouthOpensAfter);
    SetSkeletonSlot(baby, "residue", "residue");
    // Brush lowers this slot's alpha as far as 0.05, so it is made opaque again here for a fresh
    // start.
    SetSkeletonSlotColor(baby, "residue", Color::White());
    SetAnimation(baby, StageAni("openmouth"), true);
    PlaySound(BabyKey("bath_1_{0}_open"));
    BringIn();
}

void Bath01ToothBrush::OnClick(Node* brush) {
    TakeFromHand();
    pace.Begin();
    PlaySound("object_select");
    SetScale(brush, kHeldScale);
}

void Bath01ToothBrush::OnDrag(Node* /*brush*/) {
    // Taken on every drag, even off the teeth, before it is known whether the frames will count.
    const float frames = pace.Frames();
    if (!_brushing.IsDone() && target->OverlapPoint(WorkingEnd())) {
        Brush(frames);
    } else {
        Stop();
    }
}

void Bath01ToothBrush::Brush(float frames) {
    PlaySound("bath_1_brush");
    _brushing.Stroke(frames);
    // Half the progress leaves an alpha of 0.525 and full progress 0.05; Clean then empties the
    // slot.
    SetSkeletonSlotColor(baby, "residue", Color::White().WithAlpha(1 - kResidueFade * _brushing.Progress()));
    SetParticleEmission(eff, true);
    // This is reached once, because OnDrag stops calling Brush when the rub is done.
    if (_brushing.IsDone()) StartRoutine(Clean());
}

void Bath01ToothBrush::Stop() {
    StopSound("bath_1_brush");
    SetParticleEmission(eff, false);
}

Routine Bath01ToothBrush::Clean() {
    PlaySound("bath_1_brush_particle");
    PlayEffect(BathEffect::TeethClean, target->GetNode()->Position());
    SetParticleEmission(eff, false);
    SetSkeletonSlot(baby, "residue", "");
    PlaySound(BabyKey("bath_1_{0}_finish"));
    SetAnimation(baby, StageAni("refresh"), true);
    StopSound("bath_1_brush");
    // The step waits until the brush has flown out and then two seconds more, so the refreshed
    // baby is seen before the next step.
    Signal gone;
    FlyOut(gone);
    co_await gone;
    co_await After(kPauseAfterwards);
    Done();
}

void Bath01ToothBrush::OnRelease(Node* brush) {
    Stop();
    SetScale(brush, kRestScale);
}
