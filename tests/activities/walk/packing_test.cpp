#include "activities/walk/walk01_stage01.h"
#include "activities/walk/walk_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PackingTest : public WalkTest {
protected:
    Node* Thing(const Walk01Stage01* stage, int number) const {
        return stage->objectParent->Child(number)->Child(0);
    }
};

TEST_F(PackingTest, OnlyTheAskedThingGoesIntoTheBag) {
    auto* stage = Reach<Walk01Stage01>();
    const int asked = stage->Asked();
    const Vec2 bag = stage->collider->Center();

    DragTo(Thing(stage, (asked + 1) % 5), bag);
    driver->Wait(2);
    DragTo(Thing(stage, asked), bag + Vec2(4, 3));
    driver->Wait(2);
    EXPECT_EQ(stage->count, 0);
    EXPECT_THAT(SoundsWith("object_put"), ElementsAre("object_put02", "object_put"));
    EXPECT_THAT(SoundsWith("_reject"), ElementsAre("walk_1_tumo_reject", "walk_1_tumo_reject"));

    DragTo(Thing(stage, asked), bag);
    driver->Wait(4);
    EXPECT_EQ(stage->count, 1);
    EXPECT_FALSE(Thing(stage, asked)->ActiveInHierarchy());
    EXPECT_NE(stage->Asked(), asked);
}

// The bag takes what is let go on its lower half too, though the thing, held by its middle, then hangs below
// it.
TEST_F(PackingTest, TheBagTakesWhatIsLetGoAnywhereOnIt) {
    auto* stage = Reach<Walk01Stage01>();
    driver->Wait(1);
    ExpectTakesTheMiddleHalf(stage->collider, stage->bag->GetBagTransform());
    driver->Resize({1280, 720});
    const std::vector<Vec2> onTheBag = MiddleHalf(stage->bag->GetBagTransform());
    // The lower corners of the middle half, then its middle.
    for (const Vec2 pixel : {onTheBag[1], onTheBag[2], onTheBag[0]}) {
        driver->PlayUntil(
            [&] { return !stage->IsMoving() && Thing(stage, stage->Asked())->Get<UserInput>()->Enabled(); });
        const int packed = stage->count;
        CarryByItsMiddle(Thing(stage, stage->Asked()), pixel);
        EXPECT_EQ(stage->count, packed + 1) << "let go at " << pixel.x << ", " << Flipped(pixel).y;
    }
}

TEST_F(PackingTest, NothingMoreIsAskedOrTouchableOnceThreeArePacked) {
    auto* stage = Reach<Walk01Stage01>();
    for (int packed = 0; packed < Walk01Stage01::kToPack; ++packed) {
        driver->PlayUntil(
            [stage] { return !stage->IsMoving() && InputManager::Instance()->Touchables().size() > 1; });
        DragTo(Thing(stage, stage->Asked()), stage->collider->Center());
    }
    EXPECT_EQ(stage->Asked(), -1);
    // The guide finds nothing to show, and no thing takes a touch while the bag closes.
    driver->Wait(1.5f);
    EXPECT_THAT(SoundsWith("object_guide"), IsEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Thing(stage, i)->Get<UserInput>()->Enabled());
}

}  // namespace
