/*
 * Follows the baby food through steaming the vegetables, browning the meat, mixing and pouring.
 * Each test enters the chain at a chosen start, drags what the step holds onto its target, and
 * then looks at the loose pieces themselves: how many there are, where the physics left them and
 * how cooked they look. The last test crosses from the mixing step into the bowl step and ends
 * when the stage manager moves on to feeding.
 */
#include "activities/eating/baby_food/eating0303_meat.h"
#include "activities/eating/baby_food/eating0303_vege.h"
#include "activities/eating/baby_food/eating0304_bowl.h"
#include "activities/eating/baby_food/eating0304_mix.h"
#include "activities/eating/eating_test.h"
#include "engine/physics/rigidbody.h"

namespace {

class EatingBabyFood : public EatingTest {
protected:
    void Tap(const Node* node) { driver->Tap(ToPixel(node->Position())); }

    /// There are `count` pieces, and all lie in that box of the vessel's own space.
    static void ExpectInside(const Node* pieces, int count, const Node* vessel, const Rect& box) {
        // Positions are turned into the vessel's space, so the box holds wherever the vessel
        // stands. The count is checked too, since a lost piece would otherwise go unnoticed.
        const std::vector<Rigidbody*> bodies = pieces->GetAllInChildren<Rigidbody>();
        EXPECT_EQ(std::ssize(bodies), count);
        for (const Rigidbody* body : bodies) {
            const Vec2 place = vessel->ToLocal(body->GetNode()->Position());
            EXPECT_TRUE(box.Contains(place)) << place.x << ", " << place.y;
        }
    }

    static float Cooked(const Node* pieces) {
        // The first piece stands for all of them: the opacity of its child picture runs from 0,
        // raw, to 1, cooked.
        return pieces->Child(0)->Child(0)->Get<SpriteRenderer>()->color.a;
    }
};

TEST_F(EatingBabyFood, TheVegetablesFallIntoTheSteamerAndCookAtOnePress) {
    const auto* step = Reach<Eating0303Vege>("9");
    const Node* button = step->onButton->GetNode();
    Tap(button);
    Drag(step->obj->Position(), step->target->Center(), 5.6f);
    ExpectInside(step->fruitParent, 8, step->saucepan, {{-1.4f, 0.6f}, {1.4f, 1.9f}});
    EXPECT_EQ(Cooked(step->fruitParent), 0);
    ASSERT_TRUE(TakesTouches(button));

    Tap(button);
    // The second tap must change nothing; the sound of switching on is counted once at the end.
    Tap(button);
    EXPECT_EQ(step->offButton->GetNode()->LocalScale(), Vec2(1)) << "the press ends the pulse";
    EXPECT_EQ(step->offButton->color.a, 1);
    driver->Wait(4.2f);
    EXPECT_EQ(Cooked(step->fruitParent), 1);
    EXPECT_EQ(TimesHeard("meal_2_induction_on"), 1);
}

TEST_F(EatingBabyFood, TheMeatStaysInThePanAndLiesStillOnceItIsBrown) {
    const auto* step = Reach<Eating0303Meat>("9 1");
    Drag(step->obj->Position(), step->target->Center(), 4);
    Tap(step->onButton->GetNode());
    driver->Wait(4.5f);

    EXPECT_EQ(Cooked(step->panParent), 1);
    ASSERT_EQ(step->panParent->ChildCount(), 8);
    for (int i = 0; i < 8; ++i) {
        // Each piece is compared with the place of the same index, so lying still in another
        // piece's place would fail.
        EXPECT_LT(
            glm::distance(step->panParent->Child(i)->Position(), step->meatPosParent->Child(i)->Position()),
            0.005f);
    }
}

TEST_F(EatingBabyFood, EverythingLandsInTheJarWhichWaitsBesideTheBowlUntilItIsPoured) {
    const auto* mix = Reach<Eating0304Mix>("10");
    ExpectInside(mix->vegePos, 16, mix->bowl, {{-1, -1}, {1, 1.1f}});

    driver->PlayUntil([] { return RunningStepName() == "Eating0304Bowl"; });
    const auto* step = dynamic_cast<Eating0304Bowl*>(BaseLifeCycle::Running());
    driver->Wait(0.7f);
    // This drop is not aimed at the target, and the jar must come to rest at its waiting place.
    Drag(step->obj->Position(), {4.5f, 2});
    EXPECT_LT(glm::distance(step->obj->Position(), step->endBowlPos->Position()), 0.01f);
    EXPECT_FLOAT_EQ(step->obj->WorldScale().x, 1);

    Drag(step->obj->Position(), step->target->Center(), 11);
    EXPECT_EQ(EatingData()->eatingMenu, Meal::BabyFood);
    EXPECT_EQ(StageManager::Instance()->stage, EatingStages::Feeding);
}

}  // namespace
