/*
 * Checks the feeding, by bottle and by spoon. Each test carries the bottle or spoon to the baby or
 * beside it, waits a chosen time, and reads the animation, the sounds and the points. The waits
 * matter, since some drags must arrive while the baby is still busy with the last mouthful.
 */
#include "activities/eating/eating_test.h"
#include "activities/eating/feeding/eating0405_bottle.h"
#include "activities/eating/feeding/eating0405_spoon.h"

namespace {

using EatingFeeding = EatingTest;

constexpr Vec2 kBesideTheBaby{5, 1.5f};

TEST_F(EatingFeeding, TheBottleEmptiesInThreeGoesAndComesBackAfterAMiss) {
    const auto* step = Reach<Eating0405Bottle>("6 1");
    Vec2 home = step->obj->Position();
    for (const std::string level : {"milk_01", "milk_02", "empty"}) {
        // Every round begins with a miss, which must cost nothing and bring the bottle back to its
        // current resting place.
        Drag(home, kBesideTheBaby, 1.5f);
        EXPECT_LT(glm::distance(step->obj->Position(), home), 0.01f);
        EXPECT_EQ(Points(), 0);
        Drag(home, step->target->Center(), 3);
        EXPECT_EQ(step->obj->Get<Skeleton>()->AnimationName(), level);
        EXPECT_FLOAT_EQ(step->obj->LocalScale().x, 0.65f);
        // After a feed the bottle rests at a new place, so later misses are measured from there.
        home = step->secondPos[1]->Position();
    }
    EXPECT_EQ(Points(), 1);
    EXPECT_FALSE(TakesTouches(step->obj));
}

TEST_F(EatingFeeding, ADisappointedBabyIdlesOneRoundMoreAndFallsSilent) {
    const auto* step = Reach<Eating0405Bottle>("6 1");
    Drag(step->obj->Position(), kBesideTheBaby, 60);
    // In a minute after a miss the idle sound comes only twice, whereas after a feed it goes on
    // for more than six rounds.
    EXPECT_EQ(TimesHeard("meal_0_tumo_idle"), 2);
    Drag(step->obj->Position(), step->target->Center(), 60);
    EXPECT_GT(TimesHeard("meal_0_tumo_idle"), 6);
}

TEST_F(EatingFeeding, TheMealEndsWithTheThirdSpoonfulEvenIfThatIsTakenWhileTheBabyChews) {
    const auto* step = Reach<Eating0405Spoon>("6 2 2");
    const auto carry = [&](const Collider* zone, float wait) {
        Drag(step->obj->Position(), zone->Center(), wait);
    };
    carry(step->bowlZone, 2.2f);
    EXPECT_EQ(step->obj->Get<Skeleton>()->Skin(), "puree@apple_banana");
    for (int spoonful = 1; spoonful <= 2; ++spoonful) {
        // Just over half a second later the spoon is already on its way to the bowl, before the
        // chewing is done.
        carry(step->target, 0.55f);
        carry(step->bowlZone, 4);
        carry(step->bowlZone, 2);  // A full spoon takes no more.
    }
    // One filling before the loop and one in each of its two rounds make three; the extra visits
    // with a full spoon add none.
    EXPECT_EQ(TimesHeard("meal_0_spoon"), 3);
    EXPECT_EQ(Points(), 0);
    carry(step->target, 2.5f);
    EXPECT_EQ(Points(), 1);
}

}  // namespace
