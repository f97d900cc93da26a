#include "activities/eating/puree/eating0404_bottle.h"

void Eating0404Bottle::Init(Skeleton* sk, Action done) {
    if (!EatingData()->GetPureeFruit(Fruit::Lemon)) {
        done();
        return;
    }
    callback = std::move(done);
    fruitParent->Child(EatingData()->GetFruitIndex())->SetActive(true);
    EatingData()->BabyIdleAni(sk, BabyKey("puree_6_{0}_idle"));
    DelayCallback(1, Bind([this] { BringIn(); }));
}

Routine Eating0404Bottle::Pour() {
    co_await DoMoveHorizontal(obj, target->GetNode()->Position(), 0.5f);
    PlaySound("puree_6_lemon_put_in");
    for (Skeleton* half : bottle) SetSkeletonAnimation(half, "move-empty");
    for (Skeleton* half : bowl) SetAnimation(half, "lemon", false);
    co_await After(0.2f);
    SetParticleEmission(effObject, true);
    co_await Until([this] { return bottle[0]->AnimationName() == "empty"; });
    SetParticleEmission(effObject, false);
    co_await After(1);

    co_await SendAway(parent, 13);
    callback();
}
