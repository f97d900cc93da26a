#include "activities/eating/milk/eating02_pot.h"

namespace {

constexpr int kPouringOrder = 22;
constexpr int kPotOrder = 27;

}  // namespace

void Eating02Pot::Init(Skeleton* /*sk*/, Action done) {
    callback = std::move(done);
    PlaySound("object_appear");
    SlideIn(bottleParent, 0.8f, Bind([this] { SlideIn(parent, 0.5f, Bind([this] { Offer(); })); }));
}

void Eating02Pot::SetPotOrder(int order) const {
    for (Skeleton* half : pot) ChangeSkeletonOrder(half, order++);
}

Routine Eating02Pot::Pour() {
    PlaySound("object_stick");
    co_await DoMoveHorizontal(obj, target->GetNode()->Position(), 0.5f);

    SetPotOrder(kPouringOrder);
    PlaySound("milk_2_pot_pour");
    SetSkeletonAnimation(pot[1], "pour-idle", true);
    SetSkeletonAnimation(pot[0], "pour-open", true, true,
                         Bind([this] { SetParticleEmission(potSteam, false); }));
    EatingData()->SetBottleAni("pour", false);
    co_await After(2);

    EatingData()->SetBottleAni("water", true);
    SetParticleEmission(steam, true);
    SetPotOrder(kPotOrder);
    co_await After(1);
    co_await SendAway(parent);
    callback();
}
