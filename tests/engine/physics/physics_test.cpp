#include "engine/physics/ray.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace {

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, CollidersFollowTheirNodeAndVanishWithIt) {
    Node* node = Node::Create("node", nullptr, {10, 0});
    node->SetLocalScale({-2, 1});
    auto* circle = node->Add<CircleCollider>(1, Vec2(1, 0));
    auto* box = node->Add<BoxCollider>(Vec2(2, 1), Vec2(1, 0));
    auto* corner =
        node->Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    EXPECT_TRUE(circle->OverlapPoint({8, 1.9f}));
    EXPECT_EQ(box->Bounds(), (Rect{{6, -0.5f}, {10, 0.5f}}));
    EXPECT_TRUE(corner->OverlapPoint({9, 1.5f}));
    EXPECT_FALSE(corner->OverlapPoint({7, 1.5f}));

    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({8, 0}) || box->Bounds().Contains({8, 0}));
    node->SetActive(false);
    EXPECT_FALSE(circle->OverlapPoint({8, 0}));
}

TEST_F(PhysicsTest, ARayFindsTheNearestShownBoxThatItEnters) {
    const auto boxAt = [](float x) { return Node::Create("box", nullptr, {x, 0})->Add<BoxCollider>(); };
    const std::vector<Ref<BoxCollider>> boxes{boxAt(0), boxAt(6), boxAt(3)};
    boxes[2]->GetNode()->SetLocalScale(2);

    EXPECT_FLOAT_EQ(Raycast({0, 0}, {1, 0}, 10, boxes).value().distance, 2);
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 1.9f, boxes));
    boxes[2]->GetNode()->SetActive(false);
    EXPECT_EQ(Raycast({0, 0}, {1, 0}, 10, boxes).value().collider, boxes[1].Get());
}

TEST_F(PhysicsTest, PiecesFallIntoABowlPileUpAndRideAlongWithIt) {
    Node* bowl = Node::Create("bowl");
    bowl->Add<Barrier>(std::vector<Vec2>{{-0.55f, 3}, {-0.55f, 0}, {0.55f, 0}, {0.55f, 3}});
    Node* lower = bowl->AddChild("lower", {0, 2});
    lower->Add<PolygonCollider>(
        std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    Node* upper = bowl->AddChild("upper", {0, 4});
    upper->Add<CircleCollider>(0.5f);
    for (Node* piece : {lower, upper}) piece->Add<Rigidbody>();
    RunFor(1);
    EXPECT_EQ(upper->Position().y, 4);

    for (Node* piece : {lower, upper}) piece->Get<Rigidbody>()->SetDynamic(true);
    RunFor(3);
    EXPECT_NEAR(upper->Position().y, 1.5, 0.1);

    Tweens::Move(bowl, {12, 5}, 0.5f);
    RunFor(1);
    EXPECT_LT(glm::distance(lower->Position(), Vec2(12, 5.5f)), 0.1);
}

}  // namespace
