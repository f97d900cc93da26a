/*
 * Checks the cutting board: swiping meat into pieces, moving the heap to the plate, peeling the
 * carrot and pulling florets off the broccoli. The tests reach a step, make strokes of measured
 * length, and read back which pieces are active, how many strokes counted and where things came to
 * rest. Pieces form a binary tree in which piece i is replaced by 2i + 1 and 2i + 2, so the whole
 * is 0, its halves are 1 and 2, and the eight smallest are 7 to 14.
 */
#include "activities/eating/baby_food/eating0302_broccoli.h"
#include "activities/eating/baby_food/eating0302_carrot.h"
#include "activities/eating/baby_food/eating0302_meat.h"
#include "activities/eating/eating_test.h"

namespace {

class EatingCutting : public EatingTest {
protected:
    /// The meat, whole and ready for the first swipe.
    const Eating0302Meat* ReachMeat() {
        Enter("8 2");
        driver->Wait(3);
        return dynamic_cast<Eating0302Meat*>(BaseLifeCycle::Running());
    }

    // Returns the indices of the active pieces in rising order, which shows how far the cutting
    // has come.
    static std::vector<int> Shown(const SplitTreeStep* step) {
        std::vector<int> shown;
        for (int i = 0; i < SplitTreeStep::kPieces; ++i) {
            if (step->pieces[i]->ActiveSelf()) shown.push_back(i);
        }
        return shown;
    }
};

using testing::ElementsAre;

TEST_F(EatingCutting, OnlyAMovingFingerCutsAndOnlyPiecesThatHaveLanded) {
    const Eating0302Meat* meat = ReachMeat();
    const Vec2 middle = meat->pieces[0]->Position();
    // A twitch of 0.03 units is no swipe, so the whole piece stays.
    Drag(middle, middle + Vec2(0.03f, 0));
    EXPECT_THAT(Shown(meat), ElementsAre(0));

    Press(middle);
    MoveTo(middle + Vec2(1, 0), 0.1f);
    // The way back crosses the halves just made, which must not be cut before they have landed.
    MoveTo(middle - Vec2(1, 0), 0.2f);
    EXPECT_THAT(Shown(meat), ElementsAre(1, 2)) << "the halves are still in the air";
    driver->Wait(1);
    EXPECT_THAT(Shown(meat), ElementsAre(1, 2)) << "the finger rests on one";
    // A tenth of a unit is enough for a finger already down. It cuts piece 1 into 3 and 4 and
    // leaves 2 whole, which makes two cuts in all.
    MoveTo(middle - Vec2(1.1f, 0), 0);
    driver->Release();
    EXPECT_THAT(Shown(meat), ElementsAre(2, 3, 4));
    EXPECT_EQ(TimesHeard("meal_2_cut_meat"), 2);
}

// A finger that came down on the back button and slides off it over the food is no swipe: the button is
// what it pressed.
TEST_F(EatingCutting, ASwipeThatBeginsOnTheBackButtonCutsNothing) {
    const Eating0302Meat* meat = ReachMeat();
    Vec2 back{0};
    for (const Touchable& touchable : Touchables()) {
        if (touchable.node->Name() == "Back") back = touchable.spot;
    }
    // The zero start value marks a button that was not found; without this check the swipe would
    // begin elsewhere and prove nothing.
    ASSERT_NE(back, Vec2(0));
    const Vec2 middle = meat->pieces[0]->Position();
    driver->Press(back);
    MoveTo(middle + Vec2(1, 0));
    MoveTo(middle - Vec2(1, 0), 0.2f);
    driver->Release();
    EXPECT_THAT(Shown(meat), ElementsAre(0));
    EXPECT_EQ(TimesHeard("meal_2_cut_meat"), 0);
    EXPECT_EQ(Scene(), SceneOf(GameId::Eating));

    // A fresh press makes the same stroke and does cut, so only the touch that began on the button
    // was ignored.
    Press(middle + Vec2(1, 0));
    MoveTo(middle - Vec2(1, 0), 0.2f);
    driver->Release();
    EXPECT_THAT(Shown(meat), ElementsAre(1, 2));
}

TEST_F(EatingCutting, AHeapThatMissesThePlateSpreadsOutAgain) {
    const Eating0302Meat* meat = ReachMeat();
    driver->PlayUntil([&] { return meat->GetState() == CuttingStep::State::Plating; });
    EXPECT_THAT(Shown(meat), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_FALSE(TakesTouches(meat->pieceParent)) << "the plate is not there yet";
    driver->Wait(3.5f);

    // The width is measured from the first of the smallest pieces, 7, to the last, 14.
    const auto width = [&] { return meat->pieces[14]->Position().x - meat->pieces[7]->Position().x; };
    const float spread = width();
    const Vec2 home = meat->pieceParent->Position();
    Press(home);
    MoveTo({-3, 1});
    // While it is carried, the heap draws together to less than half its width; after the miss it
    // must regain both its place and its full width.
    EXPECT_LT(width(), spread / 2);
    driver->Release();
    driver->Wait(0.5f);
    EXPECT_EQ(meat->pieceParent->Position(), home);
    EXPECT_FLOAT_EQ(width(), spread);

    Drag(home, meat->plateCollider->Center(), 4);
    EXPECT_EQ(StageManager::Instance()->stage, EatingStages::Cooking);
}

TEST_F(EatingCutting, APeelingStrokeKeepsItsProgressAndTheCarrotTurnsOverAfterThree) {
    const auto* carrot = Reach<Eating0302Carrot>("8");
    const Node* peeler = carrot->peeler;
    const auto tapPeeler = [&] { Drag(peeler->Position(), peeler->Position()); };
    // Strokes keep the peeler's own height and change only x, so progress is measured along the
    // lane.
    const auto peelTo = [&](float x) { Drag(peeler->Position(), {x, peeler->Position().y}, 1.5f); };
    const Vec2 home = peeler->Position();
    const float start = carrot->Lane()->Position().x;
    const float end = carrot->Lane()->Child(1)->Position().x;

    tapPeeler();
    peelTo(start + 2);
    const Vec2 reached = peeler->Position();
    EXPECT_GT(reached.x, start + 1.5f);
    // Dragging back towards the start must leave the peeler where the first stroke brought it.
    peelTo(start);
    EXPECT_NEAR(peeler->Position().x, reached.x, 0.02f);
    // Stopping 0.1 short of the lane's end does not complete the stroke, so nothing is counted
    // yet.
    peelTo(end - 0.1f);
    EXPECT_EQ(carrot->PeelerCount(), 0);

    // After three full strokes the peeler is home and the masks lie before the start again, ready
    // for the other side. The carrot can be cut only after three more.
    for (int stroke = 0; stroke < 3; ++stroke) peelTo(end + 0.1f);
    EXPECT_LT(glm::distance(peeler->Position(), home), 0.01f);
    for (const Node* mask : carrot->peelerMaskPosParent->Children()) EXPECT_LT(mask->Position().x, start);
    EXPECT_FALSE(carrot->IsCuttable(0));

    tapPeeler();
    for (int stroke = 0; stroke < 3; ++stroke) peelTo(end + 0.1f);
    driver->Wait(1);
    EXPECT_TRUE(carrot->IsCuttable(0));
}

TEST_F(EatingCutting, AStrokeThatStopsOnTheCarrotsTipCounts) {
    const auto* carrot = Reach<Eating0302Carrot>("8");
    const Node* peeler = carrot->peeler;
    const Node* whole = carrot->pieces[0];
    const SpriteRenderer* picture = whole->GetInChildren<SpriteRenderer>();
    // The tip is the right edge of the picture as drawn, taken from the sprite's bounds and not
    // from the lane's end marker.
    const float tip = whole->ToWorld(picture->GetNode()->LocalPosition() + picture->sprite.Bounds().max).x;
    Drag(peeler->Position(), peeler->Position());
    for (int stroke = 0; stroke < Eating0302Carrot::kLanes; ++stroke) {
        // A finger that comes to rest on the tip's last stretch, as it is drawn.
        Drag(peeler->Position(), {tip - 0.15f, peeler->Position().y}, 1.5f);
        EXPECT_EQ(carrot->PeelerCount(), stroke + 1) << "stroke " << stroke;
    }
}

TEST_F(EatingCutting, AFloretComesOffOnlyWhenPulledFarEnoughOutwards) {
    const auto* broccoli = Reach<Eating0302Broccoli>("8 1");
    const Node* top = broccoli->broccolis[3];
    const Vec2 place = top->Position();
    // Down and sideways fail even at 2 units, and upwards 0.85 is too short. The pull of 0.95
    // below succeeds, so the limit lies between the two.
    for (const Vec2 pull : {Vec2(0, -2), Vec2(2, 0), Vec2(0, 0.85f)}) {
        Drag(place, place + pull);
        EXPECT_EQ(broccoli->Count(), 0);
        EXPECT_LT(glm::distance(top->Position(), place), 0.01f);
    }

    Drag(place, place + Vec2(0, 0.95f), 3);
    EXPECT_EQ(broccoli->Count(), 1);
    EXPECT_NEAR(top->Position().y, broccoli->plate->Position().y, 0.5f);
    EXPECT_NEAR(top->WorldScale().y, 1, 0.01f);
}

TEST_F(EatingCutting, AFastPullOnALowFloretLeavesItItsShape) {
    for (const float pull : {2.f, 3.f}) {
        const auto* broccoli = Reach<Eating0302Broccoli>("8 1");
        const Node* floret = broccoli->broccolis[5];
        const Vec2 place = floret->Position();
        // The reference point is put one unit above the floret, so that the downward pull leads
        // outwards.
        broccoli->point->SetPosition(place + Vec2(0, 1));

        Press(place);
        // The whole pull arrives in a single move, the case in which the stretching could squash
        // the floret. Its scale is looked at almost at once and again after it has settled.
        MoveTo(place - Vec2(0, pull), 0);
        driver->Wait(0.02f);
        ASSERT_EQ(broccoli->Count(), 1);
        EXPECT_GT(floret->Parent()->Parent()->Parent()->LocalScale().y, 0.05f);
        driver->Wait(2);
        EXPECT_NEAR(floret->WorldScale().y, 1, 0.01f);
    }
}

}  // namespace
