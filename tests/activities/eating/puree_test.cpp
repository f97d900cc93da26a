/*
 * Plays the fruit puree steps by simulated touch and checks which gestures they accept. A test
 * jumps to a step with Reach, drags or presses at the positions of the step's own nodes, lets the
 * driver run the game on, and then reads the step's state, its active nodes or the count of sounds
 * heard. Several tests try gestures that must do nothing before the one that must work. Blending
 * also sets a drag boundary on the shared InputManager, which has to be gone once the blending
 * ends or the step is left.
 */
#include "activities/eating/eating_test.h"
#include "activities/eating/puree/eating0402_apple.h"
#include "activities/eating/puree/eating0402_avocado.h"
#include "activities/eating/puree/eating0402_banana.h"
#include "activities/eating/puree/eating0402_lemon.h"
#include "activities/eating/puree/eating0404_blender.h"
#include "activities/eating/puree/eating0404_plate.h"
#include "support/guide_hand.h"

namespace {

class PureeTest : public EatingTest {
protected:
    // The stroke is relative to where the node is now, so a node that an earlier pull has moved is
    // picked up from its new place.
    void Pull(const Node* node, Vec2 stroke, float wait = 1) {
        Drag(node->Position(), node->Position() + stroke, wait);
    }

    // The zero-length pull is a tap on the blender; the blending tests start from the state it
    // leads to.
    Eating0404Blender* ReachBlending() {
        auto* step = Reach<Eating0404Blender>("5 0 2 3");
        Pull(step->obj->GetNode(), Vec2(0));
        return step;
    }
};

TEST_F(PureeTest, FourClockwiseTurnsPeelTheApple) {
    auto* step = Reach<Eating0402Apple>("3 0 2 3");
    // Each call is a touch of its own, lifted at the end, so the turns have to add up across
    // touches. Positive degrees wind the wrong way.
    const auto wind = [&](float degrees) {
        Press(step->stick->Position());
        Turn(step->center->Position(), step->stick->Position(), degrees, 10);
        driver->Release();
        driver->Wait(3);
    };
    wind(180);
    EXPECT_EQ(TimesHeard("puree_1_peeler"), 0);
    // Four turns are 1440 degrees: 1400 leaves the apple 40 short and the next 60 complete it. The
    // 180 wound backwards are not subtracted, or the sum would reach only 1280.
    wind(-1400);
    EXPECT_FALSE(step->IsCuttable(0));
    wind(-60);
    EXPECT_TRUE(step->IsCuttable(0));
    EXPECT_FALSE(TakesTouches(step->stick));
}

TEST_F(PureeTest, OnlyADownwardStrokeOnTheBlinkingLineCutsTheBanana) {
    auto* step = Reach<Eating0402Banana>("3 0 2 6");
    for (int peel = 0; peel < 3; ++peel) Pull(step->bananaSk->GetNode(), {0, -1.3f}, 2);

    const Vec2 line = step->cutLine[0]->Center();
    // Three strokes that must not cut: one upwards, one downwards but only 0.4 long, and one down
    // a different line, cutLine[3]. The accepted stroke then starts 2.5 above the line, so it need
    // not begin on it.
    Drag(line + Vec2(0, -1), line + Vec2(0, 1));
    Drag(line, line + Vec2(0, -0.4f));
    Pull(step->cutLine[3]->GetNode(), {0, -1});
    EXPECT_EQ(step->CutCount(), 0);
    Drag(line + Vec2(0, 2.5f), line + Vec2(0, -1));
    EXPECT_EQ(step->CutCount(), 1);
}

TEST_F(PureeTest, ABananaSlicedBeforeItHasSettledStaysSliced) {
    auto* step = Reach<Eating0402Banana>("3 0 2 6");
    Pull(step->bananaSk->GetNode(), {0, -1.3f});
    Pull(step->bananaSk->GetNode(), {0, -1.3f});
    // There is no wait after the last peel, because the slicing has to begin while the banana is
    // still moving into place.
    Pull(step->bananaSk->GetNode(), {0, -1.3f}, 0);
    // The finger is already down when cutting begins, so the slicing below happens within one
    // touch, without a new press.
    Press({0, 3});
    for (int frame = 0; frame < 60 && step->GetState() != CuttingStep::State::Cutting; ++frame) {
        driver->Wait(1 / 60.f);
    }
    // The finger stays down from line to line and crosses each in 0.02 seconds, quick enough to
    // finish before the banana's tween does.
    for (const Collider* line : step->cutLine) {
        MoveTo(line->Center() + Vec2(0, 0.5f), 0.02f);
        MoveTo(line->Center() + Vec2(0, -0.5f), 0.02f);
    }
    driver->Release();
    ASSERT_EQ(step->CutCount(), 4);
    // Without this check the test could pass with the banana already at rest and would say nothing
    // about slicing during the tween.
    ASSERT_TRUE(Tweens::IsTweening(step->banana02Parent));

    driver->Wait(4);
    EXPECT_EQ(step->GetState(), CuttingStep::State::Plating);
    EXPECT_TRUE(TakesTouches(step->pieceParent));
    for (const Node* slice : step->heapPieces) EXPECT_TRUE(slice->ActiveSelf());
}

TEST_F(PureeTest, TheSpoonWorksOnlyFromTheAvocadoToThePlate) {
    auto* step = Reach<Eating0402Avocado>("3 0 2 12");
    // A pull of 0.9 is too short to halve the avocado. The long wait gives the hand time to
    // return.
    Pull(step->whole, {0, -0.9f}, 4.2f);
    EXPECT_FALSE(step->IsHalved());
    EXPECT_TRUE(step->hand->ActiveSelf()) << "the hand comes back after a touch that did nothing";
    Pull(step->whole, {0, -1.3f}, 3);

    const Node* spoon = step->spoon->GetNode();
    // The spoon's position is read at each call, so a drag starts from wherever the last one left
    // the spoon.
    const auto dropOn = [&](const Collider* zone) { Drag(spoon->Position(), zone->Center(), 1.5f); };
    dropOn(step->plateTarget);
    EXPECT_FALSE(step->HoldsScoop());
    EXPECT_TRUE(IsInside(spoon, step->plateTarget));

    // The second drop finds the spoon already full and must not dig again: one sound is heard and
    // dig[1] stays inactive.
    dropOn(step->avocadoTarget);
    dropOn(step->avocadoTarget);
    EXPECT_TRUE(step->HoldsScoop());
    EXPECT_EQ(TimesHeard("puree_3_spoon"), 1);
    EXPECT_TRUE(step->dig[0]->ActiveSelf());
    EXPECT_FALSE(step->dig[1]->ActiveSelf());

    dropOn(step->plateTarget);
    EXPECT_FALSE(step->HoldsScoop());
    EXPECT_LT(glm::distance(step->scoops[0]->Position(), step->plate->Position()), 1.2f);
}

TEST_F(PureeTest, TheLemonTakesThreeTwistsAndASqueezerThatMissesGoesHome) {
    auto* step = Reach<Eating0402Lemon>("3 3 2 9");
    Pull(step->whole, {0, -1.3f}, 4);
    const Node* half = step->squeezLemon->GetNode();
    const Node* squeezer = step->squeezer->GetNode();
    // These four pulls give only two squeezes, so not each pull counts as a twist. The squeezer
    // stays out of reach until one more pull, 1.3 to the left, completes the third.
    Pull(half, {2, 0});
    Pull(half, {-0.9f, 0});
    Pull(half, {-4, 0}, 1.5f);
    Pull(half, {-1.3f, 0}, 4);
    EXPECT_EQ(TimesHeard("puree_4_lemon_squeeze"), 2);
    EXPECT_FALSE(TakesTouches(squeezer));

    Pull(half, {-1.3f, 0}, 4);
    Pull(squeezer, {-1, 2});
    EXPECT_EQ(squeezer->Position(), step->squeezerPos->Position());
    EXPECT_TRUE(TakesTouches(squeezer));
}

/// The blending by a hand whose pointer reports every `GetParam()` frames.
class PureeSlowHand : public PureeTest, public testing::WithParamInterface<int> {};

TEST_P(PureeSlowHand, BlendingTakesItsSecondsAtAnyPaceOfThePointer) {
    const Eating0404Blender* step = ReachBlending();
    const Vec2 blender = step->obj->GetNode()->Position();
    Press(blender);
    // The fruit is still there after 2.3 seconds and gone after 2.7, however many frames lie
    // between two pointer reports. Adding up reports instead of time would make the result depend
    // on the parameter.
    Scrub(blender, 2.3f, GetParam());
    EXPECT_TRUE(step->fruitParent->ActiveSelf());
    Scrub(blender, 0.4f, GetParam());
    EXPECT_FALSE(step->fruitParent->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(, PureeSlowHand, PointerPaces(), PointerPaceName);

TEST_F(PureeTest, BlendingAddsUpOnlyWhileTheFingerMoves) {
    const Eating0404Blender* step = ReachBlending();
    const Vec2 middle = step->state01Pos->Position();
    // One stir rests and then moves for one second. Its target lies 4 to the right, past the
    // boundary, so the finger goes on moving while the blender is held back.
    const auto stir = [&](float rest) {
        Press(step->obj->GetNode()->Position());
        driver->Wait(rest);
        MoveTo(middle + Vec2(4, 0), 1);
        EXPECT_LT(step->obj->GetNode()->Position().x, middle.x + 1) << "it stays in the bowl";
        driver->Release();
        driver->Wait(0.1f);
    };
    // The two stirs give 2 seconds of movement and the last 0.7 bring the sum to 2.7. If the 5
    // seconds of rest counted, the fruit would be gone after the first stir.
    stir(5);
    stir(0);
    EXPECT_TRUE(step->fruitParent->ActiveSelf());
    Press(step->obj->GetNode()->Position());
    MoveTo(middle + Vec2(-1, 0), 0.7f);
    EXPECT_FALSE(step->fruitParent->ActiveSelf());
    EXPECT_EQ(InputManager::Instance()->MovableBoundary(), nullptr);
}

TEST_F(PureeTest, LeavingTheBlenderFreesLaterDrags) {
    ReachBlending();
    // The boundary must be seen to exist first, or the null after leaving would prove nothing.
    ASSERT_NE(InputManager::Instance()->MovableBoundary(), nullptr);
    StageManager::Instance()->SkipButton();
    driver->Wait(2);
    EXPECT_EQ(InputManager::Instance()->MovableBoundary(), nullptr);
}

TEST_F(PureeTest, EachPairIsServedInItsOwnColoursWithJuiceOnlyFromALemon) {
    // The number is the sum of the two fruits, with apple 1, banana 2, avocado 4 and lemon 8, so
    // 10 is banana and lemon. The same sum ends the strings given to Reach in the tests above.
    const std::pair<int, std::string> pairs[] = {{3, "apple_banana"},   {5, "apple_avocado"},
                                                 {6, "banana_avocado"}, {9, "apple_lemon"},
                                                 {10, "banana_lemon"},  {12, "avocado_lemon"}};
    for (const auto& [fruits, variant] : pairs) {
        SCOPED_TRACE(variant);
        // The count of sounds carries over from pair to pair, so each pair is judged by the
        // difference.
        const int poursBefore = TimesHeard("puree_6_lemon_put_in");
        const auto* step = Reach<Eating0404Plate>(fmt::format("5 0 0 {}", fruits));
        EXPECT_EQ(TimesHeard("puree_6_lemon_put_in") - poursBefore, variant.ends_with("lemon") ? 1 : 0);
        EXPECT_EQ(step->plate[0]->Skin(), variant);
        driver->PlayUntil([] { return StageManager::Instance()->stage == EatingStages::Feeding; });
        EXPECT_EQ(EatingData()->eatingMenu, Meal::Puree);
    }
}

// A child who copies the hand gets on, and the hand shows itself as soon as a new gesture is asked for.
TEST_F(PureeTest, FollowingTheHandPeelsAndCutsTheBananaAndCutsTheAppleUp) {
    const auto* banana = Reach<Eating0402Banana>("3 0 2 6");
    for (int peel = 0; peel < 3; ++peel) ASSERT_TRUE(FollowHand(*driver, banana->hand, peel == 0 ? 1 : 6));
    EXPECT_EQ(TimesHeard("puree_2_banana_peel"), 3);
    for (int cut = 0; cut < Eating0402Banana::kCuts; ++cut) {
        ASSERT_TRUE(FollowHand(*driver, banana->hand, cut == 0 ? 3 : 6)) << cut;
        EXPECT_EQ(banana->CutCount(), cut + 1);
    }

    const auto* apple = Reach<Eating0402Apple>("3 0 2 3");
    driver->PlayUntil([&] { return apple->IsCuttable(0); });
    // A long stroke may also cut a piece that lands under it.
    for (int stroke = 0; stroke < SplitTreeStep::kCuts && apple->GetState() == CuttingStep::State::Cutting;
         ++stroke) {
        const int cuts = TimesHeard("puree_1_apple_cut");
        ASSERT_TRUE(FollowHand(*driver, apple->hand, stroke == 0 ? 1 : 6)) << stroke;
        EXPECT_GT(TimesHeard("puree_1_apple_cut"), cuts) << stroke;
    }
    EXPECT_EQ(apple->GetState(), CuttingStep::State::Plating);
}

TEST_F(PureeTest, TheHandShowsThatTheBlenderRunsWhileItIsHeldAndMoved) {
    const Eating0404Blender* step = ReachBlending();
    // The heap shrinks as it is blended, so a smaller scale after one copied gesture shows that
    // the blender ran.
    const float heap = step->fruitParent->LocalScale().x;
    ASSERT_TRUE(FollowHand(*driver, step->hand, 1));
    EXPECT_LT(step->fruitParent->LocalScale().x, heap * 0.9f);
}

}  // namespace
