/*
 * Runs the doll step. A routine plays the yawn and one look round in turn, each awaited through
 * its own signal, and only then brings in the hand with the doll. The drop hides the doll and lets
 * the baby rejoice for a fixed time.
 */
#include "activities/sleep/sleep_doll.h"

#include "activities/sleep/sleep.h"

namespace {

/// The baby moves slowly while it is so sleepy.
constexpr float kYawnPace = 0.6f;
constexpr float kWakingPace = 0.8f;
constexpr float kCuddleSeconds = 2;

}  // namespace

void SleepDoll::Begin() {
    const int baby = TendraGameData::Instance()->ChosenBaby();
    pillow->sprite = pillowSprites.at(baby);
    obj->Get<SpriteRenderer>()->sprite = sprites.at(baby);
    obj->SetActive(true);
    StartRoutine(Yawn());
}

// The hand brings the doll only once the baby has yawned and looked round.
Routine SleepDoll::Yawn() {
    Skeleton* baby = Baby();
    const Signal over;
    baby->SetTimeScale(kYawnPace);
    PlaySound(BabyKey("sleep_1_{0}_yawn"));
    SetSkeletonAnimation(baby, GetAniName("yawm"), false, false, over);
    co_await over;

    const Signal looked;
    PlaySound("narr_babysitter_34");
    baby->SetTimeScale(kWakingPace);
    PlaySound(BabyKey("sleep_1_{0}_idle"));
    SetSkeletonAnimation(baby, GetAniName("idle"), false, false, looked);
    co_await looked;

    SetSkeletonAnimation(baby, GetAniName("idle"), true, false,
                         Bind([] { PlaySound(BabyKey("sleep_1_{0}_idle")); }));
    // The pace belongs to the baby's skeleton, which the later steps use too, so it has to be put
    // back.
    baby->SetTimeScale(1);
    BringIn();
}

void SleepDoll::OnPlaced() {
    PlaySound("object_stick");
    PlayEffect(SleepEffect::Tucked, target->GetNode()->Position() + kTuckedEffectOffset);
    obj->SetActive(false);
    PlaySound(BabyKey("sleep_1_{0}_joy"));
    SetSkeletonAnimation(Baby(), GetAniName("joy_01"), true, false,
                         Bind([] { PlaySound(BabyKey("sleep_2_{0}_joy_01")); }));
    // The joy animation loops and has no end to wait for, so a timer closes the step.
    DelayCallback(kCuddleSeconds, Bind(&SleepDoll::Done));
}
