/*
 * The box slides in and offers a tissue, which the child pulls out, rubs over the baby and drops
 * into the can. Two progresses run side by side: the wiping lasts for the whole step, while the
 * soiling starts afresh with each tissue. One tissue node plays every tissue, since OnLanded
 * restores it and puts it back into the box. The step offers tissues until the wiping is done,
 * then clears the can and the box away.
 */
#include "activities/diaper/diaper_tissue.h"

#include "activities/diaper/diaper.h"

namespace {

// The child indices of the tissue's pictures, which must match the order in which the scene adds
// them.
enum Layer { kFlat, kFlatDirt, kCrumpled, kCrumpledDirt };

constexpr float kBoxAwayX = 6;
constexpr float kBoxSlideSeconds = 1;
constexpr float kNextTissueSunkY = -0.62f;
constexpr float kNextTissueSeconds = 0.5f;
constexpr float kGuideScale = 1.1f;
constexpr Vec2 kCleanEffectOffset{0, -1.8f};
constexpr Vec2 kLandedEffectOffset{0, 1.3f};

}  // namespace

void DiaperTissue::Begin() {
    _wiping.Reset();
    _soiling.Reset();
    SetAnimation(Baby(), "idle_01", true);
    PlaySound("object_appear");
    PlaySound(BabyKey("diaper_0_{0}_idle_01"));
    // Touch stays off until the box has arrived, as Offer runs at the end of the slide.
    SlideIn(parent, kBoxSlideSeconds, Bind(&DiaperTissue::Offer)).From(kBoxAwayX);
}

void DiaperTissue::Offer() {
    input->SetEnabled(true);
    StartSequence();
}

void DiaperTissue::OnClick(Node* tissue) {
    _pace.Begin();
    StopSequence();
    Tweens::Kill(tissue);
    if (_isCheckTissue) {
        PullFromBox();
    } else {
        PlaySound("object_select");
    }
}

void DiaperTissue::PullFromBox() {
    _isCheckTissue = false;
    PlaySound("diaper_2_box_select");
    ObjectCommonAnimationWave(parent->Child(0));
    // Lifts the tissue from order 21 to 30, in front of the box's front at 22.
    Tissue()->Get<SortingGroup>()->sortingOrder = DiaperOrder::kCarried;
    Tweens::LocalMoveY(tempTissue, 0, kNextTissueSeconds).From(kNextTissueSunkY).SetEase(Ease::OutBack);
}

void DiaperTissue::OnDrag(Node* tissue) {
    // Read before the early returns, so the pace is asked on every drag, also off the zone.
    const float frames = _pace.Frames();
    // Only a flat tissue works the can's cover; once it is crumpled, OpenCover has already been
    // called.
    if (_tissueState) trash->SetTrashAni(!trash->IsUnder(tissue));
    if (_wiping.IsDone()) return;
    if (IsInside(tissue, target)) {
        Wipe(frames);
        return;
    }
    SetParticleEmission(particle, false);
    StopSound(BabyKey("diaper_0_{0}_tickle"));
    SetAnimation(Baby(), "giggle", true);
}

// The same stroke dirties the tissue and cleans the baby: at a wiping progress of 0.25 the slot's
// alpha is 0.75.
void DiaperTissue::Wipe(float frames) {
    PlaySound("diaper_2_wipe");
    SetParticleEmission(particle, true);
    _wiping.Stroke(frames);
    _soiling.Stroke(frames);
    SetTissueAlpha(_soiling.Progress());
    SetPooAlpha(1 - _wiping.Progress());
    // Drags come in quick succession, so the tickling starts only if it is not yet playing.
    if (Baby()->AnimationName() != "tickle") {
        PlaySound(BabyKey("diaper_0_{0}_tickle"));
        SetAnimation(Baby(), "tickle", true);
    }
    if (_wiping.IsDone()) FinishWiping();
}

void DiaperTissue::FinishWiping() {
    PlaySound("diaper_2_wipe");
    StopSound(BabyKey("diaper_0_{0}_tickle"));
    PlayEffect(DiaperEffect::WipedClean, target->GetNode()->Position() + kCleanEffectOffset);
    // The wad stays in the child's hand; further drags stop at the check for finished wiping.
    SetTissue(false);
    OpenCover();
    SetParticleEmission(particle, false);
}

void DiaperTissue::OnRelease(Node* tissue) {
    // The zone stays off until OnLanded has the next tissue ready, also when this one is dropped
    // beside the can.
    target->SetEnabled(false);
    SetParticleEmission(particle, false);
    if (Baby()->AnimationName() != "idle_01") {
        PlaySound(BabyKey("diaper_0_{0}_idle_01"));
        SetAnimation(Baby(), "idle_01", true);
    }
    if (trash->IsUnder(tissue)) {
        input->SetEnabled(false);
        // Crumpled before the flight, so that a wad and not a flat sheet falls into the can.
        SetTissue(false);
        trash->MoveToTrash(tissue, DiaperTrash::kThrownScale, Bind(&DiaperTissue::OnLanded));
        return;
    }
    // Must come before the crumpling, because the immediate guide plays only for a tissue that is
    // still flat.
    SetIdleAni();
    SetTissue(false);
    OpenCover();
    StartSequence();
    SetScale(tissue, 1);
}

// The tissue that was thrown away comes back as the next one in the box.
void DiaperTissue::OnLanded() {
    trash->SetTrashAni(true);
    _isCheckTissue = true;
    // Only the soiling is reset; the wiping keeps its progress, so the next tissue goes on where
    // this one stopped.
    _soiling.Reset();
    target->SetEnabled(true);
    SetTissueAlpha(0);
    SetTissue(true);
    Tissue()->Get<SortingGroup>()->sortingOrder = DiaperOrder::kBoxedTissue;
    Tissue()->SetLocalPosition(Vec2(0));
    SetScale(Tissue(), 1);

    if (_wiping.IsDone()) {
        StartRoutine(TidyUp());
    } else {
        SetIdleAni();
        Offer();
    }
}

// Waits a second for the effect, then sends the can and the box off. Done comes only after the box
// has slid back out to x 6.
Routine DiaperTissue::TidyUp() {
    PlayEffect(DiaperEffect::ThrownAway, trash->obj->Position() + kLandedEffectOffset);
    co_await After(1);

    trash->MovePos(false);
    PlaySound("object_disappear");
    co_await Tweens::LocalMoveX(parent, kBoxAwayX, kBoxSlideSeconds).SetEase(Ease::InBack);
    Done();
}

void DiaperTissue::StartSequence() {
    SetGuide(SetTouchGuide("diaper_2_guide", kGuideDelay, kForever));
}

Sequence DiaperTissue::SetTouchGuide(const std::string& soundId, float delay, int loop) {
    // Pulses the box while the tissue is still in it, and the tissue itself once it is out.
    Node* next = _isCheckTissue ? parent.Get() : Tissue();
    return NewGuide(this, soundId, delay, loop).Append(Pulse(next, kGuideScale));
}

void DiaperTissue::SetIdleAni() {
    if (_tissueState) SetTouchGuide("diaper_2_guide", 0, 1);
}

void DiaperTissue::SetTissue(bool flat) {
    // The sound belongs to the change from flat to wad, so crumpling again on release stays
    // silent.
    if (_tissueState && !flat) PlaySound("diaper_2_clumple");
    _tissueState = flat;
    for (const Layer layer : {kFlat, kFlatDirt}) Tissue()->Child(layer)->SetActive(flat);
    for (const Layer layer : {kCrumpled, kCrumpledDirt}) Tissue()->Child(layer)->SetActive(!flat);
}

void DiaperTissue::SetTissueAlpha(float dirt) {
    // Both dirt layers get the same alpha, so the stain is kept when the flat tissue gives way to
    // the wad.
    for (const Layer layer : {kFlatDirt, kCrumpledDirt})
        Tissue()->Child(layer)->Get<SpriteRenderer>()->color.a = dirt;
}

void DiaperTissue::SetPooAlpha(float alpha) {
    SetSkeletonSlotColor(Baby(), "poo", Color::White().WithAlpha(alpha));
}
