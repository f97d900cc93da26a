/*
 * Checks the making of the milk: pouring water, cooling it with the fan, adding powder, twisting
 * on the cap and shaking. Each test starts the chain at its own step and makes strokes just below
 * and just above what the step should accept, then counts sounds or reads animations to see which
 * were taken. The last test follows the guiding hand itself, to prove that the gesture shown to
 * the child is one the step accepts.
 */
#include "activities/eating/eating_test.h"
#include "activities/eating/milk/eating02_fan.h"
#include "activities/eating/milk/eating02_lib.h"
#include "activities/eating/milk/eating02_popup.h"
#include "activities/eating/milk/eating02_powder.h"
#include "activities/eating/milk/eating02_water.h"
#include "support/guide_hand.h"

namespace {

using EatingMilk = EatingTest;

TEST_F(EatingMilk, TheLidFollowsTheKettleAndAMissCostsNothing) {
    const auto* step = Reach<Eating02Water>("1");
    const Vec2 home = step->obj->Position();
    Press(home);
    MoveTo(step->target->Center());
    EXPECT_EQ(step->pot[1]->AnimationName(), "open");
    MoveTo({5, 2});
    EXPECT_EQ(step->pot[1]->AnimationName(), "close");
    driver->Release();
    driver->Wait(1);

    EXPECT_EQ(TimesHeard("milk_1_pot_cap"), 3) << "once for each change, not for each move";
    EXPECT_EQ(step->obj->Position(), home);
    EXPECT_TRUE(TakesTouches(step->obj));
    // A missed pour must not enable the button that belongs to a filled pot.
    EXPECT_FALSE(TakesTouches(step->onButton->GetNode())) << "the pot is still empty";
}

TEST_F(EatingMilk, FourClockwiseTurnsCoolTheWater) {
    const auto* step = Reach<Eating02Fan>("1 2");
    driver->Wait(2);
    const auto wind = [&](float degrees) {
        Press(step->stick->Position());
        Turn(step->center->Position(), step->stick->Position(), degrees, 10);
        driver->Release();
        // The result is the share of the mask's way from its first to its second position, 0
        // before cooling and 1 when done.
        return InverseLerp(step->maskPos[0]->Position().y, step->maskPos[1]->Position().y,
                           step->mask->Position().y);
    };
    // Positive degrees run counter-clockwise and count for nothing. Four turns are 1440 degrees,
    // so -1080 gives 0.75, and the later -380 covers the missing 360 with a little to spare.
    EXPECT_NEAR(wind(180), 0, 0.01f);
    EXPECT_NEAR(wind(-1080), 0.75f, 0.01f);
    EXPECT_EQ(step->windSk->AnimationName(), "wind");
    driver->Wait(1);
    EXPECT_EQ(step->windSk->AnimationName(), "idle");
    EXPECT_TRUE(step->red->ActiveSelf());
    EXPECT_NEAR(wind(-380), 1, 0.01f);
    EXPECT_FALSE(step->red->ActiveSelf());
}

TEST_F(EatingMilk, OnlyAFullScoopAddsPowder) {
    const auto* step = Reach<Eating02Powder>("1 3");
    const Node* spoon = step->spoon->GetNode();
    // The spoon goes straight to the bottle without having been in the powder, so no pouring may
    // be heard.
    Press(spoon->Position());
    MoveTo(step->bottleCollider->Center(), 0);
    driver->Release();
    driver->Wait(3);
    EXPECT_EQ(TimesHeard("milk_3_spoon_pour"), 0);

    for (const std::string heap : {"scoop_0", "scoop_1"}) {
        Drag(spoon->Position(), step->powderCollider->Center(), 2.5f);
        Drag(spoon->Position(), step->bottleCollider->Center(), 2.8f);
        // Both halves of the bottle are drawn separately and must show the same heap after each
        // scoop.
        for (const Skeleton* half : EatingData()->bottleSk) EXPECT_EQ(half->AnimationName(), heap);
    }
}

TEST_F(EatingMilk, AScoopLeftAtTheTopOfATallWindowIsStillInViewInAWideOne) {
    options.game.width = 960;
    const Node* spoon = Reach<Eating02Powder>("1 3")->spoon->GetNode();
    Drag(spoon->Position(), {5, 4.5f});
    // The spoon has to rest higher than the wide window shows, or the change of size would prove
    // nothing.
    ASSERT_GT(spoon->Position().y, 3.6f);
    Screen::SetSize(1280, 720);
    driver->Wait(0.1f);
    // Nobody touches the spoon after the resize; it has to come back into view by itself.
    EXPECT_LT(spoon->Position().y, 3);
}

TEST_F(EatingMilk, TheCapTakesThreeTwistsToTheLeft) {
    const auto* step = Reach<Eating02Lib>("1 4");
    Drag(step->obj->Position(), step->target->Center());
    const Vec2 cap = step->spinTarget->Position();
    // 1.5 goes the wrong way and -0.9 is too short, while -1.1 and -3 count once each, however
    // long. That makes two, and the stroke below is the third.
    for (const float stroke : {1.5f, -0.9f, -1.1f, -3.f}) Drag(cap, cap + Vec2(stroke, 0), 2);
    EXPECT_EQ(TimesHeard("milk_3_cap_drag"), 2);
    EXPECT_EQ(RunningStepName(), "Eating02Lib");
    Drag(cap, cap - Vec2(1.1f, 0), 2);
    EXPECT_EQ(RunningStepName(), "Eating02Popup");
}

TEST_F(EatingMilk, ShakesCountEitherWayAndEndTheChainOnce) {
    Reach<Eating02Popup>("1 5");
    // 1.9 is too short, while 2.1 counts in both directions, so two shakes are heard.
    for (const float stroke : {1.9f, 2.1f, -2.1f}) Drag({0, 0}, {stroke, 0});
    EXPECT_EQ(TimesHeard("milk_4_shake"), 2);
    EXPECT_NE(EatingData()->bottleSk[0]->AnimationName(), "milk");
    for (int shake = 3; shake <= 4; ++shake) Drag({0, 0}, {2.1f, 0});
    // The long wait gives a second ending time to show itself; the list of steps must hold the
    // next step just once.
    driver->Wait(8);
    EXPECT_EQ(TimesHeard("milk_4_shake"), 4);
    EXPECT_THAT(reports.Values("step", "name"), testing::ElementsAre("Eating02Popup", "Eating0405Bib"));
}

TEST_F(EatingMilk, TheHandShowsAStrokeThatTwistsTheCapAndShakesTheBottle) {
    const auto* cap = Reach<Eating02Lib>("1 4");
    Drag(cap->obj->Position(), cap->target->Center(), 2);
    // If no hand appears to be followed, the count after it has no meaning, so the test stops
    // here.
    ASSERT_TRUE(FollowHand(*driver, cap->hand, 6));
    EXPECT_EQ(TimesHeard("milk_3_cap_drag"), 1);

    const auto* shake = Reach<Eating02Popup>("1 5");
    ASSERT_TRUE(FollowHand(*driver, shake->hand, 6));
    EXPECT_EQ(TimesHeard("milk_4_shake"), 1);
}

}  // namespace
