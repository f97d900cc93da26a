/*
 * Plays the baby's side of a feed, for the bottle and the spoon alike: mouth open, waiting, let
 * down or delighted at the end.
 */
#include "activities/eating/feeding/feeding_step.h"

void FeedingStep::Begin() {
    baby = Baby();
    PlaySound("narr_babysitter_16");
    BringIn();
}

void FeedingStep::OpenMouth() const {
    PlaySoundNow(BabyKey("meal_0_{0}_open_mouth"));
    SetSkeletonAnimation(baby, StageAni("hungry"), true);
}

void FeedingStep::AwaitMore() const {
    EatingData()->BabyEatAni(baby, BabyKey("meal_0_{0}_idle"));
}

void FeedingStep::Disappoint() const {
    // The baby still does its eating round and one idle round, but the idle cycle does not repeat.
    EatingData()->loop[0] = false;
    AwaitMore();
}

void FeedingStep::FinishMeal() {
    StageManager::Instance()->Complete(kAdmireSeconds);
    PlaySound(BabyKey("meal_0_{0}_finish"));
    PlayEffect(EatingEffect::MealFinished);
    SetSkeletonAnimation(baby, Repeated(StageAni("love_01"), 2) + "-" + Repeated(StageAni("love_02"), 2),
                         true);
}
