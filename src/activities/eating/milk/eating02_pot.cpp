/*
 * Brings in the bottle and then the pot, and pours once the pot is dropped on its target.
 */
#include "activities/eating/milk/eating02_pot.h"

namespace {

constexpr int kPouringOrder = 22;
constexpr int kPotOrder = 27;
constexpr float kPourSeconds = 2;

}  // namespace

void Eating02Pot::Begin() {
    PlaySound("object_appear");
    SlideIn(bottleParent, 0.8f, Bind([this] { SlideIn(parent, 0.5f, Bind([this] { Offer(); })); }));
}

Routine Eating02Pot::Pour() {
    PlaySound("object_stick");
    co_await MoveOnto(obj, target);

    // Order 22 lies between the bottle's back at 20 and its front at 25, so the water falls inside
    // the glass. Later kPotOrder lifts the pot in front again.
    SetPotOrder(kPouringOrder);
    PlaySound("milk_2_pot_pour");
    SetSkeletonAnimation(pot[1], "pour-idle", true);
    SetSkeletonAnimation(pot[0], "pour-open", true, true,
                         Bind([this] { SetParticleEmission(potSteam, false); }));
    EatingData()->SetBottleAni("pour", false);
    co_await After(kPourSeconds);

    EatingData()->SetBottleAni("water", true);
    SetParticleEmission(steam, true);
    SetPotOrder(kPotOrder);
    co_await After(kPauseSeconds);
    co_await SendAway(parent);
    Done();
}
