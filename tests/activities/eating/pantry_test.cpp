/*
 * Checks the washing of the vegetables, the choice of two fruits and their fall into the steamer.
 * The washing tests hold the nozzle over a vegetable for measured times and read how opaque its
 * dirt still is. The fruit tests drop fruits on the tray's two places and read the stored choice,
 * or start with a choice already made and look at the group of fruit that it shows.
 */
#include "activities/eating/eating_test.h"
#include "activities/eating/pantry/eating_stage03_1.h"
#include "activities/eating/pantry/eating_stage04.h"
#include "activities/eating/pantry/eating_stage04_3.h"

namespace {

using EatingPantry = EatingTest;

TEST_F(EatingPantry, WashingAddsUpOverSeveralGoesForEachVegetable) {
    const auto* stage = Reach<EatingStage03_1>("7");
    const Node* nozzle = stage->bezierPointParent;
    const auto wash = [&](int index, float seconds) {
        const EatingStage03_1::Vegetable& vegetable = stage->vegetables.at(index);
        // The nozzle's first child marks where it points. Subtracting its offset from the
        // vegetable's middle gives the place where the nozzle must be held.
        const Vec2 above = vegetable.target->Center() - nozzle->Child(0)->LocalPosition();
        Press(nozzle->Position());
        MoveTo(above, 0);
        MoveTo(above + Vec2(1.2f, 0), seconds);
        driver->Release();
        driver->Wait(1);
        return vegetable.dirty->color.a;
    };
    // A vegetable takes about two seconds, so 1.05 leaves about half of the dirt. The later 1.1
    // seconds finish it only if the first go was remembered.
    EXPECT_NEAR(wash(0, 1.05f), 0.5f, 0.03f);
    EXPECT_EQ(wash(1, 2.2f), 0);
    driver->Wait(4);
    // One clean vegetable is not enough: the step waits as long as the other is still dirty.
    EXPECT_EQ(RunningStepName(), "EatingStage03_1");
    EXPECT_EQ(wash(0, 1.1f), 0);
    driver->Wait(3);
    EXPECT_EQ(StageManager::Instance()->stage, EatingStages::Cutting);
}

/// The washing by a hand whose pointer reports every `GetParam()` frames.
class EatingPantrySlowHand : public EatingTest, public testing::WithParamInterface<int> {};

TEST_P(EatingPantrySlowHand, AVegetableTakesItsSecondsOfWashingAtAnyPaceOfThePointer) {
    const auto* stage = Reach<EatingStage03_1>("7");
    const EatingStage03_1::Vegetable& vegetable = stage->vegetables.at(0);
    const Node* nozzle = stage->bezierPointParent;
    const Vec2 above = vegetable.target->Center() - nozzle->Child(0)->LocalPosition();
    Press(nozzle->Position());
    MoveTo(above, 0);
    // After 1.9 seconds some dirt must be left, and after 1.9 + 0.4 = 2.3 none.
    Scrub(above, 1.9f, GetParam());
    EXPECT_GT(vegetable.dirty->color.a, 0);
    Scrub(above, 0.4f, GetParam());
    EXPECT_EQ(vegetable.dirty->color.a, 0);
}

INSTANTIATE_TEST_SUITE_P(, EatingPantrySlowHand, PointerPaces(), PointerPaceName);

TEST_F(EatingPantry, AFruitOnTheTrayStaysThereAndKeepsItsPlace) {
    const auto* stage = Reach<EatingStage04>("2");
    const Node* apple = stage->fruits[0];
    const Node* lemon = stage->fruits[3];
    const Vec2 left = stage->targets[0]->Center();
    const Vec2 right = stage->targets[1]->Center();
    const Vec2 shelf = lemon->Position();

    Drag(apple->Position(), left);
    EXPECT_FALSE(TakesTouches(apple));
    // The left place is taken, so the lemon must go back to its shelf.
    Drag(shelf, left);
    EXPECT_LT(glm::distance(lemon->Position(), shelf), 0.01f);
    // The apple no longer takes touches, so this drag must neither move it to the second place nor
    // complete the choice.
    Drag(apple->Position(), right, 2);
    ASSERT_EQ(RunningStepName(), "EatingStage04");

    Drag(shelf, right, 2);
    EXPECT_EQ(EatingData()->pureeFruit, Fruit::Apple | Fruit::Lemon);
    EXPECT_EQ(StageManager::Instance()->stage, EatingStages::FruitPreparation);
}

TEST_F(EatingPantry, TheChosenPairFallsIntoTheSteamerBeforeTheButtonWorks) {
    // The first number is the stored choice of fruits with which the step starts, the second the
    // child of fruitGroups that must show for it.
    for (const auto& [fruits, group] : {std::pair{9, 3}, {6, 2}, {0, 0}}) {
        const auto* stage = Reach<EatingStage04_3>(fmt::format("4 0 2 {}", fruits));
        const Node* fruit = stage->fruitGroups->Child(group);
        EXPECT_TRUE(fruit->ActiveSelf()) << fruits;
        Drag(stage->obj->Position(), stage->target->Center(), 3);
        // Three seconds after the drop the button is still off, and two seconds later it works. By
        // then all the pieces must lie inside the steamer.
        EXPECT_FALSE(TakesTouches(stage->onButton->GetNode()));
        driver->Wait(2);
        EXPECT_TRUE(TakesTouches(stage->onButton->GetNode()));

        const Node* steamer = stage->steamerFront->GetNode();
        const Rect inside{{-1.4f, 0.6f}, {1.4f, 1.8f}};
        for (const Node* piece : fruit->Children()) {
            EXPECT_TRUE(inside.Contains(steamer->ToLocal(piece->Position())));
        }
    }
}

}  // namespace
