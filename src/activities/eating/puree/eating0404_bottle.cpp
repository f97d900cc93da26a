/*
 * Pours the lemon juice into the puree once the bottle has been dragged to its target. OnPlaced
 * starts Pour, which runs the far and near halves of bottle and bowl together, sends the bottle
 * away and ends the step.
 */
#include "activities/eating/puree/eating0404_bottle.h"

namespace {

constexpr float kJuiceDelay = 0.2f;
constexpr float kPourSeconds = 2.5f;

}  // namespace

void Eating0404Bottle::Begin() {
    if (!EatingData()->GetPureeFruit(Fruit::Lemon)) {
        Done();
        return;
    }
    fruitParent->Child(EatingData()->ShownPair())->SetActive(true);
    EatingData()->BabyIdleAni(Baby(), BabyKey("puree_6_{0}_idle"));
    DelayCallback(kPauseSeconds, Bind([this] { BringIn(); }));
}

Routine Eating0404Bottle::Pour() {
    co_await MoveOnto(obj, target);
    PlaySound("puree_6_lemon_put_in");
    const Action emptied = Bind([this] { SetParticleEmission(effObject, false); });
    for (Skeleton* half : bottle) SetSkeletonAnimation(half, "move-empty", false, true, emptied);
    for (Skeleton* half : bowl) SetAnimation(half, "lemon", false);
    // The juice starts 0.2 seconds after the bottle's animation, and the callback above stops it
    // when that animation ends.
    DelayCallback(kJuiceDelay, Bind([this] { SetParticleEmission(effObject, true); }));
    co_await After(kPourSeconds);

    co_await SendAway(parent, 13);
    Done();
}
