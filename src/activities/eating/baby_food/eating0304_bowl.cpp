/*
 * Brings in the baby's bowl and offers the filled jar, which waits where the blending left it. A
 * drop that misses sends the jar back to that place and offers it again, while a hit pours it,
 * shows the baby's joy and opens the feeding stage. The jar is two skeletons, so its order and its
 * pouring are set on both.
 */
#include "activities/eating/baby_food/eating0304_bowl.h"

namespace {

constexpr int kCarriedOrder = 18;
constexpr int kPouringOrder = 12;
constexpr float kJoySeconds = 4;

}  // namespace

void Eating0304Bowl::Begin() {
    StartRoutine(Intro());
}

Routine Eating0304Bowl::Intro() {
    PlaySound("object_appear");
    co_await SlideIn(plateParent);
    Offer();
    GuideOnce(ObjectTouchGuideWaitScaleWaveOneTime(obj));
    SetObjOrder(kCarriedOrder);
}

void Eating0304Bowl::SetObjOrder(int index) const {
    // Carried at 18, the jar has its front at 19; while pouring, the two are at 12 and 13.
    ChangeSkeletonOrder(obj->Get<Skeleton>(), index);
    ChangeSkeletonOrder(objFront.Get(), index + 1);
}

void Eating0304Bowl::OnMissed() {
    PlaySound("object_put");
    DoMoveHorizontal(obj, endBowlPos->Position(), returnSeconds, Bind([this] {
                         // The shadow and the offer come back only when the jar has landed.
                         EatingData()->SetShadow(true, shadow);
                         Offer();
                     }));
}

Routine Eating0304Bowl::Pour() {
    co_await MoveOnto(obj, target);
    PlaySound("meal_5_meal_put_in");
    SetObjOrder(kPouringOrder);
    SetSkeletonAnimation(plate, "up");
    const Signal poured;
    // The back alone raises the signal; the front plays the same animation beside it.
    SetSkeletonAnimation(obj->Get<Skeleton>(), "pour-idle", false, true, poured);
    SetSkeletonAnimation(objFront, "pour-idle");
    co_await poured;
    co_await After(kPauseSeconds);
    co_await SendAway(obj);

    PlaySound(BabyKey("meal_5_meal_{0}_joy"));
    SetSkeletonAnimation(Baby(), StageAni("joy"), true);
    PlaySound("meal_5_meal_particle");
    PlayEffect(EatingEffect::FoodReady);
    co_await After(kJoySeconds);

    EatingData()->eatingMenu = Meal::BabyFood;
    StageManager::Instance()->SetStageWithFade(EatingStages::Feeding);
}
