/*
 * Brings on the board and lowers the steak onto it, with cutting already switched on while the
 * intro runs; the whole piece is offered once it has settled.
 */
#include "activities/eating/baby_food/eating0302_meat.h"

void Eating0302Meat::Begin() {
    StartCutting();
    EatingData()->BabyIdleAni(Baby(), BabyKey("meal_1_{0}_idle"));
    StartRoutine(Intro());
}

void Eating0302Meat::StartSequence() {
    if (state == State::Cutting) {
        // Only the cutting guide is replaced here; every other state keeps the inherited one.
        SetGuide(SetTouchGuide01(kGuideSound, kGuideDelay, kForever));
    } else {
        SplitTreeStep::StartSequence();
    }
}

Sequence Eating0302Meat::SetTouchGuide01(const std::string& soundId, float delay, int loop) const {
    return HandGuideSequence(hand, soundId, delay, loop);
}

Routine Eating0302Meat::Intro() {
    PlaySound("object_appear");
    PlaySound("object_land", 0.5f);
    co_await RiseIn(board, 0.8f);
    co_await Tweens::LocalMoveY(meat01, 0, 0.3f).SetEase(Ease::Linear);
    co_await ObjectCommonAnimationWave(meat01->Child(0));
    OfferWhole();
}
