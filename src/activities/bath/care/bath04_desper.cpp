/*
 * Has the baby sit and babble in rounds until the diaper is placed, then plays the laugh, the
 * closing effects and the joy loop before leaving. `PlayAnimation` restarts itself through its own
 * end callback, and `loopAni` is the switch that breaks this chain.
 */
#include "activities/bath/care/bath04_desper.h"

namespace {

constexpr float kHandAfter = 1;
constexpr float kLeaveAfter = 2;

}  // namespace

void Bath04Desper::Begin() {
    loopAni = true;
    heldScale = 0.9f;
    PlayAnimation();
    DelayCallback(kHandAfter, Bind([this] { BringIn(); }));
}

void Bath04Desper::PlayAnimation() {
    if (!loopAni) return;
    PlaySound(BabyKey("bath_5_{0}_sit"));
    SetSkeletonAnimation(Baby(), StageAni("sit"), false, false, Bind(&Bath04Desper::PlayAnimation));
}

void Bath04Desper::OnPlaced() {
    Action leave = StageManager::Instance()->Complete();
    // Cleared before the track is, so that an end callback still to come starts no further round
    // over the laugh.
    loopAni = false;
    Skeleton* baby = Baby();
    baby->ClearTrack();
    PlaySound("narr_babysitter_30");
    PlaySound("bath_5_diaper_stick");
    PlayEffect(BathEffect::DiaperOn, baby->GetNode()->Position());
    obj->SetActive(false);
    baby->SetAttachment("body", "diaper");
    PlaySound(BabyKey("bath_5_{0}_finish"));
    baby->Play(StageAni("laugh"), false, Bind([this, baby, leave] {
                   PlaySound("bath_5_particle");
                   PlayEffect(BathEffect::AllDone);
                   SetAnimation(baby, StageAni("joy"), true);
                   DelayCallback(kLeaveAfter, leave);
               }));
}
