/*
 * Plays the sorting, spraying and trimming of the flowers through simulated touches. Each test
 * reaches its step, works out finger positions from the live nodes, and then compares the step's
 * counters, colliders, scales or sounds. Waits between the moves matter, because flights, blooming
 * and pulses advance with the driver's time.
 */
#include "activities/art/art_test.h"
#include "activities/art/flowers/art02_discriminate.h"
#include "activities/art/flowers/art02_spray.h"
#include "activities/art/flowers/art02_trimming.h"

namespace {

class FlowersTest : public ArtTest {};

// Finds a flower of the wanted kind that still lies out, or null when there is none. A flower's
// node name is a number that indexes flowerCheck, where true means fresh; empty containers and
// inactive flowers are passed over.
Node* LyingFlower(const Art02Discriminate* step, bool fresh) {
    for (const Node* container : step->flowers) {
        if (container->ChildCount() == 0 || !container->Child(0)->ActiveSelf()) continue;
        Node* flower = container->Child(0);
        if (ArtStageData::flowerCheck.at(std::stoi(flower->Name())) == fresh) return flower;
    }
    return nullptr;
}

// Every screen is at least 12.8 wide.
TEST_F(FlowersTest, TheBinAndTheBasketStandWithinTheNarrowestView) {
    const auto* step = Reach<Art02Discriminate>("1");
    driver->Wait(1);
    for (const Collider* container : step->basket) {
        for (const SpriteRenderer* picture : container->GetNode()->GetAllInChildren<SpriteRenderer>()) {
            SCOPED_TRACE(picture->sprite.Name());
            EXPECT_GT(picture->Bounds().min.x, -6.4f);
            EXPECT_LT(picture->Bounds().max.x, 6.4f);
        }
    }
}

TEST_F(FlowersTest, AFlowerInTheWrongContainerComesBackAndCanBeSortedAgain) {
    auto* step = Reach<Art02Discriminate>("1");
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "fresh" : "wilted");
        Node* flower = LyingFlower(step, fresh);
        const Vec2 home = flower->Position();
        const int sorted = step->flowerCount + step->wiltFlowerCount;
        // Index 0 is the bin for wilted flowers and index 1 the basket for fresh ones, so the
        // wrong container for a fresh flower is 0.
        const Collider* wrong = step->basket[fresh ? 0 : 1];
        Press(home);
        MoveTo(wrong->Center());
        driver->Release();
        // Gives the flower time to get home, since the next press aims at that spot.
        driver->Wait(2);
        EXPECT_NEAR(glm::distance(flower->Position(), home), 0, 0.01f);
        EXPECT_EQ(step->flowerCount + step->wiltFlowerCount, sorted);

        Press(home);
        MoveTo(step->basket[fresh ? 1 : 0]->Center());
        driver->Release();
        driver->Wait(1);
    }
    EXPECT_EQ(step->flowerCount, 1);
    EXPECT_EQ(step->wiltFlowerCount, 1);
    EXPECT_EQ(TimesHeard("flower_1_flower_put_in"), 2) << "each right drop flies once";
}

TEST_F(FlowersTest, ABudOpensAtTheFrameItsTimeRunsOut) {
    auto* step = Reach<Art02Spray>("1 1");
    const Node* spray = step->obj.Get();
    // The spray's node follows the finger, so subtracting this offset from a target puts the
    // nozzle on it. With an offset of (-1, 2), a bud at (3, 1) needs the finger at (4, -1).
    const Vec2 nozzle = spray->Child(0)->Position() - spray->Position();
    const Vec2 grip(0);
    // One frame of spraying leaves exactly nothing on this bud.
    step->timer[2] = 1.0f / 60;
    Press(spray->Position() + grip);
    MoveTo(step->blooms[2]->Center() - nozzle + grip, 0.5f);
    driver->Wait(0.1f);
    // A bud that has opened has its collider disabled. Bud 2 opens first and gets 0 in
    // flowerArray; bud 0 opens second and gets 1.
    EXPECT_FALSE(step->blooms[2]->Enabled());
    EXPECT_EQ(ArtData()->flowerArray[2], 0);

    // Time under the nozzle adds up over several passes.
    for (int pass = 0; pass < 3; ++pass) {
        MoveTo(step->blooms[0]->Center() - nozzle + grip, 0.1f);
        driver->Wait(0.3f);
        // Moves the nozzle 3 units above bud 4, which interrupts the spraying of bud 0. Three
        // passes of about 0.3 seconds must leave that bud closed, and the fourth opens it.
        MoveTo(step->blooms[4]->Center() - nozzle + grip + Vec2(0, 3), 0.1f);
    }
    EXPECT_TRUE(step->blooms[0]->Enabled());
    MoveTo(step->blooms[0]->Center() - nozzle + grip, 0.1f);
    driver->Wait(0.3f);
    EXPECT_FALSE(step->blooms[0]->Enabled());
    EXPECT_EQ(ArtData()->flowerArray[0], 1);
    driver->Release();
}

// The spray stays where the child leaves it, away from its holder: the guide pulses it there, and after the
// last bud, wherever that is, it leaves the view.
TEST_F(FlowersTest, TheSprayPulsesWhereItIsLeftAndLeavesTheViewFromTheLastBud) {
    auto* step = Reach<Art02Spray>("1 1");
    const Node* spray = step->obj.Get();
    const Vec2 nozzle = spray->Child(0)->Position() - spray->Position();
    Press(spray->Position());
    MoveTo(step->blooms[0]->Center() - nozzle - Vec2(0, 2));
    driver->Release();
    const Vec2 left = spray->Position();
    float largest = 0;
    // Stepping frame by frame catches the peak of the pulse, which a single look after six seconds
    // could miss, and shows that the spray never drifts meanwhile.
    for (int frame = 0; frame < 6 * Time::kFramesPerSecond; ++frame) {
        driver->Step();
        ASSERT_LT(glm::distance(spray->Position(), left), 0.01f) << "at " << Time::Now();
        largest = std::max(largest, spray->LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the spray pulsed";

    Press(spray->Position());
    // Goes from the highest index down, so bud 0 is the last one and the spray has to leave from
    // there.
    for (int bud = std::ssize(step->blooms) - 1; bud >= 0; --bud) {
        MoveTo(step->blooms[bud]->Center() - nozzle, 0.2f);
        driver->Wait(1.2f);
    }
    driver->Release();
    driver->Wait(3);
    EXPECT_EQ(step->count, ArtStageData::kFlowers);
    EXPECT_GE(spray->Position().x, kAwayX - 0.01f) << "the spray left the view";
}

TEST_F(FlowersTest, AFarPullInOneMoveSnapsTheBloomWithoutTurningTheStemInsideOut) {
    auto* step = Reach<Art02Trimming>("1 2");
    Node* stem = step->flowerParent->Child(0)->Child(0)->Child(0);
    const Vec2 spot = stem->Position() + Vec2(0, -0.8f);
    Press(spot);
    MoveTo(spot + Vec2(0, -0.6f), 0.2f);
    EXPECT_GT(stem->LocalScale().y, 1);
    EXPECT_EQ(step->count, 0) << "a short pull does not snap";
    // The whole 12 units arrive in one move, with no frame in between at which a shorter stretch
    // could snap the bloom. The stem's width must still stay above 0.
    MoveTo(spot - Vec2(0, 12), 0);
    EXPECT_GT(stem->LocalScale().x, 0);
    driver->Release();
    driver->Wait(2);
    EXPECT_EQ(step->count, 1);
    EXPECT_EQ(TimesHeard("flower_2_flower_pull_01"), 1);
}

}  // namespace
