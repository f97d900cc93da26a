#include "activities/eating/baby_food/eating0302_meat.h"

void Eating0302Meat::Init(Skeleton* sk, Action done) {
    callback = std::move(done);
    state = State::Cutting;
    EatingData()->BabyIdleAni(sk, BabyKey("meal_1_{0}_idle"));
    StartRoutine(Intro());
}

Routine Eating0302Meat::Intro() {
    PlaySound("object_appear");
    PlaySound("object_land", 0.5f);
    co_await RaiseBoard(0.8f);
    co_await Tweens::LocalMoveY(meat01, 0, 0.3f).SetEase(Ease::Linear);
    co_await ObjectCommonAnimationWave(meat01->Child(0));
    OfferWhole();
}
