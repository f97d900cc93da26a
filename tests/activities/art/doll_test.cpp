/*
 * Plays the doll's cutting and stuffing steps through simulated touches, and checks the counts,
 * sounds, guide hand and scenery that result. A test enters at a start string, waits for the step
 * with Reach, then mixes presses, moves and waits, since the step advances only as the driver runs
 * time. The cutting tests first go through TakeUpTheScissors, because a stroke cuts once the
 * step's state is kCutting. Several tests read the step's paths and pictures directly and touch
 * nothing.
 */
#include "activities/art/art_test.h"
#include "activities/art/doll/art04_cotton.h"
#include "activities/art/doll/art04_scissors.h"
#include "framework/scratch/scratch.h"
#include "framework/widgets/curve_lines.h"

namespace {

class DollTest : public ArtTest {
protected:
    /// Plays on to the cutting at `start`, and takes up the scissors that the hand offers.
    Art04Scissors* TakeUpTheScissors(const std::string& start) {
        auto* step = Reach<Art04Scissors>(start);
        // A press and release without a move takes the scissors up. The second of waiting lets the
        // step reach kCutting, which the callers assert before they stroke.
        Press(step->obj.Get()->Position());
        driver->Release();
        driver->Wait(1);
        return step;
    }
};

TEST_F(DollTest, ASixthBallIsAMissAndTheStuffingEndsOnce) {
    auto* step = Reach<Art04Cotton>("3 3 0 2");
    const auto drop = [&](int n) {
        Node* ball = step->obj->Child(1)->Child(n)->Child(0);
        Press(ball->Position());
        MoveTo(step->target->Center());
        driver->Release();
        driver->Wait(0.2f);
    };
    for (int n = 0; n < Art04Cotton::kBalls; ++n) {
        drop(n);
        // With the 0.2 seconds inside drop, this leaves one second between balls.
        driver->Wait(0.8f);
    }
    // Indexes start at 0, so this is the sixth ball. startCount must not rise for it.
    drop(5);
    EXPECT_EQ(step->startCount, Art04Cotton::kBalls);
    // endCount is read three seconds later than startCount, when the balls that were accepted have
    // had time to finish.
    driver->Wait(3);
    EXPECT_EQ(step->endCount, Art04Cotton::kBalls);
    EXPECT_EQ(RunningStepName(), "Art04Needle");
    // The whole list is compared, so a second ending that reported the next step again would fail
    // here.
    EXPECT_EQ(reports.Values("step", "name"), std::vector<std::string>{"Art04Needle"})
        << "the stuffing ended once";
}

// The back key lets go of a ball as the workshop is left: it goes home without the put-back sound.
TEST_F(DollTest, ABallLetGoByTheBackKeyGoesHomeSilently) {
    auto* step = Reach<Art04Cotton>("3 3");
    const Node* ball = step->obj->Child(1)->Child(0)->Child(0);
    Press(ball->Position());
    MoveTo(step->target->Center() + Vec2(0, 3));
    // Clearing while the ball is held leaves just the sounds that follow the back key to be
    // counted.
    reports.Clear();
    driver->Back();
    driver->Wait(1);
    EXPECT_EQ(TimesHeard("object_put"), 0);
}

// A child sees only the balls that are drawn: the hand under the tray must hide none of them.
TEST_F(DollTest, TheHandHoldingTheCottonHidesNoBall) {
    const auto* step = Reach<Art04Cotton>("3 3");
    const auto* hand = step->hand->hand->Get<SpriteRenderer>();
    for (const Node* slot : step->obj->Child(1)->Children()) {
        const auto* ball = slot->Child(0)->Get<SpriteRenderer>();
        // Drawing order matters for a ball whose middle lies within the hand's bounds. There the
        // lower sortingOrder is drawn underneath.
        if (hand->Bounds().Contains(ball->Bounds().Center())) {
            EXPECT_LT(hand->sortingOrder, ball->sortingOrder) << "ball " << slot->Child(0)->Name();
        }
    }
}

// A first move to the left starts a forward cut, so every line must set off that way.
TEST_F(DollTest, EveryCutLineIsClosedAndStartsHeadingLeft) {
    const auto* step = Reach<Art04Scissors>("3 2 0 0");
    // The paths of all the dolls hang under pathParent, so one visit to the step is enough to
    // check them by id.
    for (int id = 0; id < std::ssize(ArtStageData::kDollNames); ++id) {
        SCOPED_TRACE(ArtStageData::kDollNames.at(id));
        const auto* path = step->pathParent->Child(id)->Child(0)->Get<BezierPath>();
        ASSERT_NE(path, nullptr);
        EXPECT_TRUE(path->closed);
        // For a tangent of length 1 this allows about 18 degrees to either side of straight left.
        EXPECT_LT(path->At(0).tangent.x, -0.95f);
        EXPECT_GT(path->Length(), 8) << "round the whole doll";
    }
}

// The cut shows only what its picture has under the brush, so the picture must lie along the line.
TEST_F(DollTest, TheCutsPictureLiesAlongTheLineOfEveryDoll) {
    for (int id = 0; id < std::ssize(ArtStageData::kDollNames); ++id) {
        SCOPED_TRACE(ArtStageData::kDollNames.at(id));
        const auto* step = Reach<Art04Scissors>(fmt::format("3 2 {} 0", id));
        const auto* path = step->pathParent->Child(id)->Child(0)->Get<BezierPath>();
        const auto* scratch = step->meterial->Child(id)->Child(1)->Child(0)->Get<Scratch>();
        const Node* sheet = scratch->GetNode()->Child(0);
        const Texture& picture = *scratch->sketchTexture;
        const glm::ivec2 size(picture.Width(), picture.Height());
        const int reach = scratch->brushRadius;
        // Searches the round brush area about a pixel and stops at the first one that is not fully
        // transparent. Offsets outside the circle are skipped: with a reach of 2, (2, 1) gives 5 >
        // 4 and is left out, while (1, 1) gives 2 and is tested. Pixels beyond the picture's edge
        // are skipped before At is called.
        const auto withinReach = [&](glm::ivec2 at) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const glm::ivec2 pixel = at + glm::ivec2(dx, dy);
                    if (dx * dx + dy * dy > reach * reach || glm::any(glm::lessThan(pixel, glm::ivec2(0))) ||
                        glm::any(glm::greaterThanEqual(pixel, size))) {
                        continue;
                    }
                    if (picture.At(pixel.x, pixel.y).a > 0) return true;
                }
            }
            return false;
        };
        // Samples run from 0 to 0.99. On a closed line, 1 would be the starting point again.
        for (int i = 0; i < 100; ++i) {
            const Vec2 point = path->At(static_cast<float>(i) / 100).point;
            // The sheet's origin is its middle and a unit is 100 pixels, so half the size is
            // added. In a picture 400 wide, a local x of -1.5 becomes -150 + 200 = 50.
            const Vec2 pixel = sheet->ToLocal(point) * 100.f + Vec2(size) / 2.f;
            EXPECT_TRUE(withinReach(glm::ivec2(pixel))) << "at " << i << "% of the line";
        }
    }
}

TEST_F(DollTest, AFingerThatRanAheadIsShownTheScissorsAndAStrokeThatCuts) {
    auto* step = TakeUpTheScissors("3 2 1 3");
    const Node* scissors = step->obj.Get();
    ASSERT_EQ(step->state, Art04Scissors::kCutting);

    const Vec2 start = scissors->Position();
    Press(start);
    // The short move left starts a forward cut. The jump that follows takes the finger over 4
    // units off in 0.05 seconds, too far ahead for the scissors to follow.
    MoveTo(start + Vec2(-0.3f, 0), 0.1f);
    MoveTo(start + Vec2(-4, -2), 0.05f);
    driver->Release();
    const double left = step->ratio;
    EXPECT_LT(left, 0.1) << "the scissors stayed behind";
    const Node* hand = step->cutGuide->GetNode();
    EXPECT_FALSE(hand->ActiveSelf());
    driver->Wait(4.5f);
    ASSERT_TRUE(hand->ActiveSelf()) << "the guide shows where to go on";
    // The stroke is read from the guide itself, so the test repeats what the child is shown,
    // beginning at the scissors.
    const Vec2 from = step->cutGuide->startSpot->Position();
    const Vec2 to = step->cutGuide->endSpot->Position();
    EXPECT_LT(glm::distance(from, scissors->Position()), 0.01f);
    EXPECT_GT(glm::distance(from, to), 0.5f);

    Press(from);
    MoveTo(to, 0.8f);
    // Checked before the release, while the finger is still down.
    EXPECT_FALSE(hand->ActiveSelf()) << "a press puts the hand away";
    driver->Release();
    EXPECT_GT(step->ratio, left + 0.03) << "the stroke that the hand shows cuts";
}

// The rabbit is the tallest, from its ears to its feet.
TEST_F(DollTest, TheCloseUpOfTheStuffingShowsTheWholeDoll) {
    for (const int id : {0, 2}) {
        SCOPED_TRACE(ArtStageData::kDollNames.at(id));
        const auto* step = Reach<Art04Cotton>(fmt::format("3 3 {} 1", id));
        const Node* fabric = step->doll->Child(id)->Child(ArtData()->dollColor);
        const Rect shown = fabric->Child(0)->Get<SpriteRenderer>()->Bounds();
        EXPECT_LT(shown.max.y, 3.6f);
        EXPECT_GT(shown.min.y, -3.6f);
    }
}

TEST_F(DollTest, TheScissorsFollowTheLineOnlyWhenLedNearItAndAMoveRightCutsBackwards) {
    auto* step = TakeUpTheScissors("3 2 2 2");
    const Node* scissors = step->obj.Get();
    ASSERT_EQ(step->state, Art04Scissors::kCutting);

    const Vec2 start = scissors->Position();
    Press(start);
    // The finger goes 3 and then about 3.9 units from the start, so its move to the right must not
    // turn dir to 1. Back at the start, a move of 0.4 to the right does.
    MoveTo(start + Vec2(0, 3), 0.3f);
    MoveTo(start + Vec2(2.5f, 3), 0.3f);
    EXPECT_EQ(step->dir, -1) << "a finger 2 or more away leads nothing";
    MoveTo(start, 0.3f);
    MoveTo(start + Vec2(0.4f, 0), 0.2f);
    EXPECT_EQ(step->dir, 1);
    // A backward move from the start must not read as a line cut to its end.
    EXPECT_LT(step->ratio, 1);
    driver->Release();
}

// The same lead for the same time cuts as far whatever the picture rate.
TEST_F(DollTest, TheScissorsCutAsFastAtAnyPictureRate) {
    auto* step = TakeUpTheScissors("3 2 0 0");
    const Node* scissors = step->obj.Get();
    ASSERT_EQ(step->state, Art04Scissors::kCutting);
    const auto* path = step->pathParent->Child(ArtData()->dollId)->Child(0)->Get<BezierPath>();

    // Leads the scissors for half a second with the finger 0.06 of the line ahead, and returns the
    // share that was cut. With framesApart 1 the finger moves 30 times; with 3 it moves 10 times,
    // each after two idle frames, so both runs last 30 frames.
    const auto cut = [&](int framesApart) {
        // The ratio can lie below 0 before the first cut, and is then counted as 0.
        const double from = std::max(step->ratio, 0.0);
        Press(scissors->Position());
        for (int frame = framesApart; frame <= 30; frame += framesApart) {
            driver->Wait(static_cast<float>(framesApart - 1) / 60.f);
            MoveTo(path->At(static_cast<float>(std::max(step->ratio, 0.0)) + 0.06f).point, 1 / 60.f);
        }
        driver->Release();
        return step->ratio - from;
    };
    const double everyFrame = cut(1);
    EXPECT_GT(everyFrame, 0.02);
    // The second run goes on from where the first ended. If the first cut 0.1, the second must cut
    // between 0.08 and 0.12.
    EXPECT_NEAR(cut(3), everyFrame, everyFrame * 0.2) << "at twenty pictures a second";
}

}  // namespace
