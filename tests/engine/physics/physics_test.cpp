/*
 * Places colliders on nodes and checks overlaps, rays, trigger events and falling bodies against
 * positions worked out by hand. Shapes take their place, turn and scale from their node, so the
 * tests move nodes and not shapes. Overlaps and rays answer at once, while trigger contacts are
 * found in a step and told to both sides. TriggerTest records those calls in one list, which the
 * tests empty after each stage.
 */
#include "engine/physics/ray.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace {

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, CollidersFollowTheirNodeAndVanishWithIt) {
    Node* node = Node::Create("node", nullptr, {10, 0});
    node->SetLocalScale({-2, 1});
    // The offset is scaled and mirrored with the node: 10 - 2 * 1 puts the centre at x = 8. The
    // radius takes the larger scale, 2, which is why a point 1.9 above the centre is inside.
    auto* circle = node->Add<CircleCollider>(1, Vec2(1, 0));
    auto* box = node->Add<BoxCollider>(Vec2(2, 1), Vec2(1, 0));
    // An L shape. The point (9, 1.5) is (0.5, 1.5) in the node's own space, inside the upright
    // arm; (7, 1.5) is (1.5, 1.5), in the missing corner.
    auto* corner =
        node->Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    EXPECT_TRUE(circle->OverlapPoint({8, 1.9f}));
    EXPECT_EQ(box->Bounds(), (Rect{{6, -0.5f}, {10, 0.5f}}));
    EXPECT_TRUE(corner->OverlapPoint({9, 1.5f}));
    EXPECT_FALSE(corner->OverlapPoint({7, 1.5f}));

    // Disabling affects this collider alone, and its bounds go too; deactivating the node takes
    // the others with it.
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({8, 0}) || box->Bounds().Contains({8, 0}));
    node->SetActive(false);
    EXPECT_FALSE(circle->OverlapPoint({8, 0}));
}

TEST_F(PhysicsTest, ARayFindsTheNearestShownBoxThatItEnters) {
    const auto boxAt = [](float x) { return Node::Create("box", nullptr, {x, 0})->Add<BoxCollider>(); };
    // The ray starts inside the first box, which does not count as a hit. The third, doubled in
    // size, spans 2 to 4 and is met at 2, though it comes last in the list.
    const std::vector<Ref<BoxCollider>> boxes{boxAt(0), boxAt(6), boxAt(3)};
    boxes[2]->GetNode()->SetLocalScale(2);

    EXPECT_FLOAT_EQ(Raycast({0, 0}, {1, 0}, 10, boxes).value().distance, 2);
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 1.9f, boxes));
    boxes[2]->GetNode()->SetActive(false);
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 10, boxes).value().collider, boxes[1].Get());
}

TEST_F(PhysicsTest, RaysGoIntoTheNearestShapeOnTheirLayers) {
    Node* ball = Node::Create("Ball", nullptr, {3, 0});
    // The larger scale makes the radius 0.5 * 2 = 1, so the ball's near edge is at x = 2.
    ball->SetLocalScale({1, 2});
    ball->Add<CircleCollider>(0.5f);
    Node* crate = Node::Create("Crate", nullptr, {6, 0});
    crate->SetLocalRotation(45);
    crate->SetLocalScale({2, 1});
    // Scaled, the offset is one unit along the turned axis, half the box's length of two. The near
    // side therefore passes through the node's own position, (6, 0).
    auto* box = crate->Add<BoxCollider>(Vec2(1), Vec2(0.5f, 0));
    box->layer = 3;
    // A cup that opens upwards, two units wide, with a notch one unit wide.
    Node* cup = Node::Create("Cup", nullptr, {10, 0});
    cup->Add<PolygonCollider>(std::vector<Vec2>{
        {-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});

    // The direction is two units long, yet the distance is measured in world units.
    const std::optional<RayHit> first = Raycast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Ball");
    EXPECT_FLOAT_EQ(first->distance, 2);
    EXPECT_LT(glm::distance(first->point, Vec2(2, 0)), 1e-5);

    struct Case {
        Vec2 origin;
        Vec2 direction;
        LayerMask layers;
        std::string hit;
        float distance;
    };
    // The crate's box is stretched to two by one and turned, and the ray meets the middle of its side.
    const float crateEdge = 6;
    // The ray from (3, 0) starts inside the ball and passes it by. The one from (10, 3) drops
    // through the notch to its floor at -0.5, and the one from 10.75 meets the rim at 1. The one
    // from 9.25 starts inside the left wall, leaves it and enters the right wall at 10.5. Going up
    // from the notch meets nothing.
    const std::vector<Case> cases = {
        {{0, 0}, {1, 0}, LayerBit(3), "Crate", crateEdge},
        {{0, 0}, {1, 0}, ~LayerBit(3) & ~LayerBit(0), "", 0},
        {{3, 0}, {1, 0}, kAllLayers, "Crate", crateEdge - 3},
        {{10, 3}, {0, -1}, kAllLayers, "Cup", 3.5f},
        {{10.75f, 3}, {0, -1}, kAllLayers, "Cup", 2},
        {{9.25f, 0}, {1, 0}, kAllLayers, "Cup", 1.25f},
        {{10, 0}, {0, 1}, kAllLayers, "", 0},
        {{10, 3}, {0, -1}, LayerBit(1), "", 0},
    };
    for (const Case& test : cases) {
        const std::optional<RayHit> hit = Raycast(test.origin, test.direction, 20, test.layers);
        SCOPED_TRACE(fmt::format("from ({}, {})", test.origin.x, test.origin.y));
        EXPECT_EQ(hit ? hit->Name() : "", test.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, test.distance, 1e-4);
        EXPECT_LT(glm::distance(hit->point, test.origin + test.direction * test.distance), 1e-4);
    }

    ball->Get<CircleCollider>()->SetEnabled(false);
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 20)->Name(), "Crate");
    crate->SetActive(false);
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 20)->Name(), "Cup");
    // The cup's outer side is at x = 9, just out of reach.
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 8.9f));
    ball->Get<CircleCollider>()->SetEnabled(true);
    // Scaled to nothing, the ball is enabled but cannot be hit.
    ball->SetLocalScale(0);
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 20)->Name(), "Cup");
}

/// Colliders that write down what they hear, as "Self+Other" on entering and "Self-Other" on leaving.
class TriggerTest : public PhysicsTest {
protected:
    template <class Shape, class... Args>
    Shape* Add(std::string name, Vec2 position, Args&&... args) {
        auto* collider = Node::Create(name, nullptr, position)->Add<Shape>(std::forward<Args>(args)...);
        // The recorders are added first, so an event is written down before listeners that a test
        // adds later act on it.
        collider->onTriggerEnter.Add(
            Bind([this, name](Node* other) { heard.push_back(name + "+" + other->Name()); }));
        collider->onTriggerExit.Add(
            Bind([this, name](Node* other) { heard.push_back(name + "-" + other->Name()); }));
        return collider;
    }

    // Hands over the list and empties it, so that a check sees only what happened since the last
    // one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(TriggerTest, TriggersHearOfShapesThatCodeMovesOntoAndOffThem) {
    auto* baby = Add<CircleCollider>("Baby", {0, 0}, 0.5f);
    baby->isTrigger = true;
    Node* puddle = Add<BoxCollider>("water", {3, 0})->GetNode();
    puddle->SetLocalRotation(45);
    Add<PolygonCollider>("Rug", {0, -3}, std::vector<Vec2>{{-1, 0}, {1, 0}, {0, 1}});
    Add<BoxCollider>("Wall", {6, 0}, Vec2(1, 4));
    Step();
    EXPECT_THAT(Heard(), testing::IsEmpty());

    // Near the puddle's corner, inside the box round it, but not yet touching it.
    baby->GetNode()->SetPosition({2.1f, 0.75f});
    Step();
    EXPECT_THAT(Heard(), testing::IsEmpty());
    baby->GetNode()->SetY(0);
    // Entering is told once, however many steps the contact lasts.
    Step(3);
    EXPECT_THAT(Heard(), testing::ElementsAre("Baby+water", "water+Baby"));

    Tweens::Move(puddle, {6, 0}, 0.1f);
    RunFor(0.2f);
    EXPECT_THAT(Heard(), testing::ElementsAre("Baby-water", "water-Baby"));

    Node* rug = FindFirst<PolygonCollider>()->GetNode();
    rug->SetPosition({2.1f, -1.4f});
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre("Baby+Rug", "Rug+Baby"));
    // A shape without area touches nothing, so the contact ends although the node has not moved.
    rug->SetLocalScale(0);
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre("Baby-Rug", "Rug-Baby"));

    puddle->SetPosition({5, 0});
    Step();
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "neither the puddle nor the wall is a trigger";
}

TEST_F(TriggerTest, AContactEndsAtOnceWhenASideGoesEvenInsideAListener) {
    auto* runner = Add<BoxCollider>("Char", {0, 0}, Vec2(2, 1));
    runner->isTrigger = true;
    auto* can = Add<CircleCollider>("Can", {0.5f, 0}, 0.2f);
    auto* item = Add<CircleCollider>("Item", {-0.5f, 0}, 0.2f);
    item->isTrigger = true;
    auto* mud = Add<BoxCollider>("Muddy", {0, 3});
    // Taken at once, as soon as it is touched; the can is swept away.
    item->onTriggerEnter.Add(Bind([item](Node*) { item->GetNode()->SetActive(false); }));
    runner->onTriggerEnter.Add(Bind([can](Node* other) {
        if (other->Name() == "Can") can->GetNode()->Destroy();
    }));
    Step();
    // Both sides hear of entering before the can is gone, as Destroy takes effect later in the
    // same step. Deactivating the item ends its contact at once, so its leaving comes before the
    // can's.
    EXPECT_THAT(Heard(), testing::ElementsAre("Char+Can", "Can+Char", "Char+Item", "Item+Char", "Char-Item",
                                              "Item-Char", "Char-Can", "Can-Char"));

    mud->GetNode()->SetY(0);
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre("Char+Muddy", "Muddy+Char"));
    // Leaving is heard without a step, whereas entering again needs one.
    runner->SetEnabled(false);
    EXPECT_THAT(Heard(), testing::ElementsAre("Char-Muddy", "Muddy-Char"));
    runner->SetEnabled(true);
    Step();
    EXPECT_THAT(Heard(), testing::ElementsAre("Char+Muddy", "Muddy+Char"));
    // Both sides go together, yet the contact ends only once.
    runner->GetNode()->Destroy();
    mud->GetNode()->Destroy();
    Step(2);
    EXPECT_THAT(Heard(), testing::ElementsAre("Char-Muddy", "Muddy-Char"));
}

TEST_F(PhysicsTest, PiecesFallIntoABowlPileUpAndRideAlongWithIt) {
    Node* bowl = Node::Create("bowl");
    // The walls are 1.1 apart and the pieces one wide, so these can only lie one upon the other.
    bowl->Add<Barrier>(std::vector<Vec2>{{-0.55f, 3}, {-0.55f, 0}, {0.55f, 0}, {0.55f, 3}});
    Node* lower = bowl->AddChild("lower", {0, 2});
    lower->Add<PolygonCollider>(
        std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    Node* upper = bowl->AddChild("upper", {0, 4});
    upper->Add<CircleCollider>(0.5f);
    for (Node* piece : {lower, upper}) piece->Add<Rigidbody>();
    // Bodies are not dynamic at first, so the pieces hang where they were put.
    RunFor(1);
    EXPECT_EQ(upper->Position().y, 4);

    for (Node* piece : {lower, upper}) piece->Get<Rigidbody>()->SetDynamic(true);
    RunFor(3);
    // The square's centre rests at 0.5 and its top at 1, and the circle's radius adds 0.5.
    EXPECT_NEAR(upper->Position().y, 1.5, 0.1);

    Tweens::Move(bowl, {12, 5}, 0.5f);
    RunFor(1);
    EXPECT_LT(glm::distance(lower->Position(), Vec2(12, 5.5f)), 0.1);
}

}  // namespace
