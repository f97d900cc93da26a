/*
 * Tests the animated hands that show a player how to drag, circle, tap or hold. A guide is built
 * on a stage and then switched on, which starts its motion from the beginning. The tests let time
 * pass and read the handle's position and the hand's sprite and opacity at chosen moments. The
 * last test runs six guides without looping and checks the pose they come to rest in.
 */
#include "support/stage_test.h"

namespace {

class HandsGuideTest : public StageTest {
protected:
    // Guide is named by the caller, since it cannot be deduced from a lambda passed as a
    // std::function.
    template <class Guide>
    Guide* Show(const std::function<Guide*()>& add) {
        Guide* guide = nullptr;
        StageWithCamera([&] { guide = add(); });
        // Activated only after the callable has returned, so settings made inside it, such as loop
        // = false, are in place before the motion starts.
        guide->GetNode()->SetActive(true);
        return guide;
    }

    static const SpriteRenderer* Hand(const auto* guide) {
        return guide->handle->template Get<SpriteRenderer>();
    }
};

TEST_F(HandsGuideTest, ADragStopsAtOnceWhenHiddenAndBeginsAnewWhenShown) {
    auto* guide = Show<HandsGuideDrag>([] { return AddDragGuide(nullptr, {-1, 0}, {3, 0}, 0); });
    RunFor(1.5f);
    const float midway = guide->handle->Position().x;
    EXPECT_GT(midway, 0);
    EXPECT_EQ(Hand(guide)->sprite, guide->holdSpr);

    guide->GetNode()->SetActive(false);
    RunFor(1);
    EXPECT_EQ(guide->handle->Position().x, midway);

    guide->GetNode()->SetActive(true);
    // No step runs between switching on and this check: the handle is put back at its start at
    // once.
    EXPECT_THAT(guide->handle->Position(), IsAt(-1, 0));
    RunFor(2.3f);
    EXPECT_THAT(guide->handle->Position(), IsAt(3, 0));
    // The hand has faded out at the end, so its later jump back to the start is not seen.
    EXPECT_EQ(Hand(guide)->color.a, 0);
    RunFor(guide->loopInterval + 0.2f);
    EXPECT_THAT(guide->handle->Position(), IsAt(-1, 0));
}

TEST_F(HandsGuideTest, ATwoSidedDragGoesThereAndBack) {
    auto* guide = Show<HandsGuideDragTwoSide>([] {
        return AddBackAndForthGuide(nullptr, {-1, 0}, {1, 0}, 0);
    });
    RunFor(1.02f);
    EXPECT_THAT(guide->handle->Position(), IsAt(1, 0));
    // Now 1.92 seconds in, the handle has made the way out and back.
    RunFor(0.9f);
    EXPECT_THAT(guide->handle->Position(), IsAt(-1, 0));
}

TEST_F(HandsGuideTest, CirclingGoesOnClockwiseUntilStopped) {
    auto* guide = Show<HandsGuideAllSide>([] { return AddCirclingGuide(nullptr, Vec2(0), 2, 0); });
    RunFor(2.25f);
    // (2, 0) is a quarter turn clockwise from the top of the circle, (0, 2). The top is also where
    // a single round ends in the table of the last test.
    EXPECT_THAT(guide->handle->Position(), IsAt(2, 0));
    guide->StopHandGuide();
    RunFor(0.3f);
    EXPECT_EQ(guide->circle->LocalRotation(), 0);
}

TEST_F(HandsGuideTest, ATapRepeatsAfterItsCycle) {
    auto* guide = Show<HandsGuideTouch>([] { return AddTapGuide(nullptr, Vec2(0), 0); });
    const float cycle = 0.45f + 0.3f + 0.3f + guide->loopInterval;
    for (int round = 0; round < 2; ++round) {
        RunFor(0.37f);
        EXPECT_EQ(Hand(guide)->sprite, guide->holdSpr);
        EXPECT_EQ(Hand(guide)->color.a, 1);
        // The three waits add up to one cycle: 0.37 + (cycle - 0.47) + 0.1. The second round
        // therefore looks at the same moments as the first.
        RunFor(cycle - 0.47f);
        EXPECT_EQ(Hand(guide)->color.a, 0);
        RunFor(0.1f);
    }
}

TEST_F(HandsGuideTest, HoldingSpreadsItsRingsInTurn) {
    auto* guide = Show<HandsGuideHold>([] { return AddHoldGuide(nullptr, Vec2(0), 0); });
    RunFor(guide->startDelay + 0.25f);
    // A quarter of a second after the delay ring 1 is showing while ring 2 still waits its turn.
    EXPECT_TRUE(guide->pointEffectSRrs[1]->Enabled());
    EXPECT_FALSE(guide->pointEffectSRrs[2]->Enabled());
}

TEST_F(HandsGuideTest, AGuideThatDoesNotLoopPlaysOnceAndRests) {
    struct Case {
        std::function<Vorla::Module::HandsGuide::Scripts::HandsGuide*()> add;
        Vec2 end;
        float alpha;
    };
    // The one-way drag rests at its far end, faded out, while the drag there and back rests at its
    // start, still visible.
    const Case cases[] = {
        {[] { return AddDragGuide(nullptr, Vec2(0), Vec2(1), 0); }, Vec2(1), 0},
        {[] { return AddBackAndForthGuide(nullptr, Vec2(1), Vec2(2), 0); }, Vec2(1), 1},
        {[] { return AddTapGuide(nullptr, Vec2(0), 0); }, Vec2(0), 0},
        {[] { return AddHoldGuide(nullptr, Vec2(0), 0); }, Vec2(0), 1},
        {[] { return AddCirclingGuide(nullptr, Vec2(0), 1, 0); }, Direction(90), 1},
        {[] { return AddSwingingGuide(nullptr, Vec2(0), 1, 0); }, Direction(150), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto* guide = Show<Vorla::Module::HandsGuide::Scripts::HandsGuide>([&c] {
            auto* once = c.add();
            once->loop = false;
            return once;
        });
        // The pose is checked at 5, 5.3 and 5.7 seconds, so that a guide still moving is not
        // missed by being in the right place just once.
        for (const float seconds : {5.f, 0.3f, 0.4f}) {
            RunFor(seconds);
            EXPECT_THAT(guide->handle->Position(), IsAt(c.end.x, c.end.y));
            EXPECT_EQ(Hand(guide)->color.a, c.alpha);
        }
    }
}

}  // namespace
