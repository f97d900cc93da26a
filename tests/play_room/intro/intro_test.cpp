/*
 * Plays the intro scene through the test driver and checks its order of steps, the way to skip it,
 * and what happens when a child misses, mashes or follows the guide hand. Outcomes are read from
 * the scene name and from the steps and sounds logged in `reports`. Steps are reached by playing
 * or waiting, so the drags depend on the step being ready by then.
 */
#include "play_room/intro/intro_body.h"
#include "play_room/intro/intro_bottles.h"
#include "support/game_test.h"
#include "support/guide_hand.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class IntroTest : public GameTest {
protected:
    // The skip control is recognised as a touchable flagged as interface; one is enough.
    static bool CanSkip() {
        const std::vector<Touchable> touchables = Touchables();
        return std::any_of(touchables.begin(), touchables.end(),
                           [](const Touchable& t) { return t.isInterface; });
    }

    void DragAway(Vec2 from, Vec2 to) {
        driver->Press(ToPixel(from));
        driver->Move(ToPixel(to), 0.3f);
        driver->Release();
    }
};

TEST_F(IntroTest, IsToldInFiveStepsAndCanBeSkippedFromThenOn) {
    Start("04.Intro");
    EXPECT_FALSE(CanSkip());
    driver->Play();
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_THAT(reports.Values("step", "name"),
                ElementsAre("IntroBottles", "IntroRattle", "IntroMobile", "IntroBinkie", "IntroBody"));

    // The second start in the same test sees that the intro was completed before, so skipping is
    // now offered.
    Start("04.Intro");
    EXPECT_TRUE(CanSkip());
    driver->Play("skip");
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_LT(Time::Now(), 10);
}

TEST_F(IntroTest, AMissedBottleFliesBackAndACordLetGoElsewhereLeavesTheLampOff) {
    Start("04.Intro");
    driver->Wait(15);
    const Node* bottle = FindFirst<IntroBottles>()->obj;
    // Noted before the drag, as the node itself moves with the finger.
    const Vec2 home = bottle->Position();
    DragAway(home, {-5, 2});
    driver->Wait(2);
    EXPECT_LT(glm::distance(bottle->Position(), home), 0.05);
    EXPECT_THAT(reports.Values("sound", "key"), Contains("object_put"));
    EXPECT_THAT(reports.Values("sound", "key"), Not(Contains("intro_tumo_milk")));

    // Stops as soon as the last step runs, leaving its cord unpulled for the drag below.
    driver->PlayUntil([] { return RunningStepName() == "IntroBody"; });
    driver->Wait(2);
    DragAway(FindFirst<IntroBody>()->line->Position(), {-3, 0});
    driver->Wait(10);
    // Ten seconds after the miss neither the switch sound nor a scene change may have come.
    EXPECT_THAT(reports.Values("sound", "key"), Not(Contains("intro_5_switch")));
    EXPECT_EQ(Scene(), "04.Intro");
}

TEST_F(IntroTest, MashingStrandsNobody) {
    Start("04.Intro");
    driver->Monkey(120);
    // Mashing may already have finished the intro; if not, ordinary play must still be able to.
    if (Scene() == "04.Intro") driver->Play();
    EXPECT_EQ(Scene(), "05.Lobby");
}

TEST_F(IntroTest, AHandCarriesTheBottleToTheBabyAsSoonAsItIsOffered) {
    Start("04.Intro");
    const auto* step = FindFirst<IntroBottles>();
    // The bottle's input is enabled when it is offered, so the hand is looked for from that very
    // moment and not after a pause.
    driver->PlayUntil([&] { return step->obj->Get<UserInput>()->IsActiveAndEnabled(); });
    ASSERT_TRUE(FollowHand(*driver, step->guide, 1));
    driver->Wait(0.5f);
    EXPECT_THAT(reports.Values("sound", "key"), Contains("intro_1_stick"));
}

}  // namespace
