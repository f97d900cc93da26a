/*
 * Checks the finer rules of the wreath's steps: where things lie, how big the tools are, when tie
 * points show and how long the way to the result takes. Most tests get a step's object from Reach,
 * then either move the pointer by hand with Press, MoveTo and Release or let the driver play until
 * a condition holds. They read the steps' fields and reach nodes by child index, so a reordered
 * node tree changes what they test.
 */
#include "activities/art/art_test.h"
#include "activities/art/wreath/art03_popup.h"
#include "activities/art/wreath/art03_shears.h"
#include "activities/art/wreath/art03_sticker.h"
#include "activities/art/wreath/art03_tray.h"
#include "activities/art/wreath/art03_wreath.h"

namespace {

class WreathTest : public ArtTest {};

// A developer who begins after the frame was laid finds it in its place.
TEST_F(WreathTest, EveryStepAfterTheFrameShowsItInPlace) {
    const auto expectPlaced = [] {
        const auto* frame = FindFirst<Art03Wreath>(true);
        EXPECT_TRUE(frame->outline->GetNode()->Child(0)->Get<SpriteRenderer>()->Enabled());
        EXPECT_FALSE(frame->obj->ActiveSelf());
    };
    Reach<Art03Shears>("2 1");
    expectPlaced();
    Reach<Art03Sticker>("2 4");
    expectPlaced();
}

TEST_F(WreathTest, AFlowerDroppedOnATakenSpotGoesBackToTheTray) {
    auto* step = Reach<Art03Tray>("2 2");
    // Child 3 of the tray holds flower 3, the same index that popupFlowerArray uses below.
    Node* first = step->flowers->Child(3)->Child(0);
    const Vec2 spot0 = step->target[0]->GetNode()->Position();
    Press(first->Position());
    MoveTo(spot0);
    driver->Release();
    driver->Wait(1);
    EXPECT_EQ(ArtData()->popupFlowerArray[3], 0) << "flower 3 went on spot 0";

    Node* second = step->flowers->Child(1)->Child(0);
    // Read before the press, because the flower moves with the pointer from then on and this is
    // the place it must return to.
    const Vec2 home = second->Position();
    Press(home);
    MoveTo(spot0);
    driver->Release();
    driver->Wait(1);
    EXPECT_NEAR(glm::distance(second->Position(), home), 0, 0.01f);
    // Still one: the refused flower is not counted.
    EXPECT_EQ(step->count, 1);
}

// The shears stay where the child leaves them, at the size they were offered at, and pulse there; after the
// last twig, wherever it is, they leave the view.
TEST_F(WreathTest, TheShearsKeepTheirSizeAndLeaveTheViewFromTheLastTwig) {
    auto* step = Reach<Art03Shears>("2 1");
    const Node* shears = step->obj.Get();
    const Vec2 offered = shears->LocalScale();
    // The offset from the shears' position to their first child, the part that has to meet a twig.
    // They are held by their position, so the pointer goes to the twig minus this offset: with an
    // offset of (1, 0.5), a twig at (3, 2) needs the pointer at (2, 1.5).
    const Vec2 point = shears->Child(0)->Position() - shears->Position();
    std::vector<const Collider*> twigs(step->target.begin(), step->target.end());
    // Orders a copy of the twigs from right to left and leaves the step's own list as it is.
    std::ranges::sort(twigs, std::greater{}, [](const Collider* twig) { return twig->Center().x; });
    Press(shears->Position());
    MoveTo(twigs[0]->Center() - point);
    driver->Release();
    EXPECT_EQ(step->count, 1);
    EXPECT_NEAR(shears->LocalScale().x, offered.x, 0.001f);
    const Vec2 left = shears->Position();
    // Looks at every frame for six seconds, so a slide away and back would be caught too. The
    // pulse may change the scale but not the position.
    for (int frame = 0; frame < 6 * Time::kFramesPerSecond; ++frame) {
        driver->Step();
        ASSERT_LT(glm::distance(shears->Position(), left), 0.01f) << "at " << Time::Now();
    }

    Press(shears->Position());
    // Begins at 1 because twig 0 is already cut. One press sweeps over all the others and is not
    // released, so the shears must leave even while the pointer is down.
    for (std::size_t twig = 1; twig < twigs.size(); ++twig) MoveTo(twigs[twig]->Center() - point, 0.3f);
    driver->Wait(3);
    EXPECT_EQ(step->count, Art03Shears::kTwigs);
    EXPECT_GE(shears->Position().x, kAwayX - 0.01f) << "the shears left the view";
}

TEST_F(WreathTest, ATiePointShowsOnlyOnceItTakesThePliers) {
    auto* step = Reach<Art03Popup>("2 3");
    const float offered = step->obj->LocalScale().x;
    const auto shown = [&] {
        std::vector<bool> each;
        for (const Collider* point : step->target)
            each.push_back(point->GetNode()->Get<Skeleton>()->Enabled());
        return each;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, false, false, false));
    // The third point takes the pliers only after the first ties are made, so its collider marks
    // the moment when the remaining points should appear.
    driver->PlayUntil([&] { return step->target[2]->Enabled(); }, "wreath");
    EXPECT_EQ(step->count, Art03Popup::kFirstTies);
    EXPECT_THAT(shown(), testing::Each(true)) << "two tied, three open";
    EXPECT_NEAR(step->obj->LocalScale().x, offered, 0.001f)
        << "the pliers keep the size they were offered at";

    // The step's object is still read after the next step has begun, so it and its pliers must
    // outlive the step.
    driver->PlayUntil([] { return RunningStepName() == "Art03Sticker"; }, "wreath");
    EXPECT_GE(step->obj->Position().x, kAwayX - 0.01f) << "the pliers left the view";
}

TEST_F(WreathTest, TheCloseUpOfTheTiesStaysWithinItsPanel) {
    auto* step = Reach<Art03Popup>("2 3");
    const Rect panel = step->popup->popup->Get<SpriteRenderer>()->Bounds();
    const auto expectInside = [&] {
        for (const SpriteRenderer* picture : step->wreathPos->GetAllInChildren<SpriteRenderer>()) {
            const Rect shown = picture->Bounds();
            // Both shapes are upright rectangles, so if two opposite corners lie inside the panel,
            // the whole picture does.
            EXPECT_TRUE(panel.Contains(shown.min) && panel.Contains(shown.max)) << picture->GetNode()->Name();
        }
    };
    expectInside();
    driver->PlayUntil([&] { return step->target[2]->Enabled(); }, "wreath");
    expectInside();
}

TEST_F(WreathTest, AStickerOffBothSpotsFallsAndDoneOpensTheResultStraightAway) {
    Enter("2 4");
    driver->PlayUntil([] { return RunningStepName() == "ArtStage06"; }, "wreath");
    EXPECT_EQ(TimesHeard("flower_3_sticker_stick"), 2) << "one sticker fell off both spots";
    EXPECT_THAT(reports.Values("step", "name"), testing::Not(testing::Contains("Art04Popup")));
}

// The strip and the button leave in 0.8 s, and 2 s later the fade of 0.8 s to the result begins.
TEST_F(WreathTest, TheResultFadesIn2Point8SecondsAfterDone) {
    const auto* step = Reach<Art03Sticker>("2 4");
    const Node* face = step->doneButton->doneButton->Child(0);
    // Waits until the button has stopped moving, so that the position read for the press is where
    // it stays.
    driver->PlayUntil([&] { return !step->value && !Tweens::IsTweening(step->doneButton->doneButton); },
                      "wreath");
    Press(face->Position());
    driver->Release();
    ASSERT_FALSE(step->finish);
    // The fade begins at 0.8 + 2 = 2.8 s and ends at 3.6 s. At 3.5 s the sticker step is still
    // running, and at 3.7 s the result is.
    driver->Wait(3.5f);
    EXPECT_EQ(RunningStepName(), "Art03Sticker");
    driver->Wait(0.2f);
    EXPECT_EQ(RunningStepName(), "ArtStage06");
}

}  // namespace
