/*
 * Checks the cone of sight by placing box colliders around it, stepping the stage and reading the
 * fan mesh and checkBaby. Walls and the baby sit on separate layers: a wall shortens the fan and
 * hides the baby, while a collider on the baby's layer leaves the fan whole.
 */
#include "activities/hide/field_of_view.h"

#include "support/stage_test.h"

namespace {

constexpr int kWalls = 3;
constexpr int kBabies = 4;

class FieldOfViewTest : public StageTest {
protected:
    FieldOfViewTest() {
        StageWithCamera([] {});
        const BuildScope scope;
        Node* node = Node::Create("cone");
        node->Add<MeshRenderer>();
        cone = node->Add<FieldOfView>();
        cone->objectLayerMask = LayerBit(kWalls);
        cone->babyLayerMask = LayerBit(kBabies);
    }

    static BoxCollider* Put(const std::string& name, Vec2 at, Vec2 size, int layer) {
        auto* box = Node::Create(name, nullptr, at)->Add<BoxCollider>(size);
        box->layer = layer;
        return box;
    }

    /// How far the ray at the middle of the fan reaches.
    float MiddleReach() const { return glm::length(Corner(cone->rayCount / 2 + 1)); }
    // Vertex 0 is the tip of the fan, so the end of ray i is vertex i + 1. Positions are local to
    // the cone's node.
    Vec2 Corner(int index) const { return cone->mesh->vertices.at(index).position; }

    FieldOfView* cone = nullptr;
};

TEST_F(FieldOfViewTest, WithNothingInReachTheFanIsWholeFromLeftToRight) {
    Step();
    const std::vector<MeshVertex>& fan = cone->mesh->vertices;
    // The 182 vertices are the tip and 181 ray ends, with 180 triangles between them. From 45
    // degrees down through 0 to 315 the fan spans 90 degrees.
    ASSERT_EQ(fan.size(), 182);
    EXPECT_EQ(cone->mesh->triangles.size(), 180 * 3);
    EXPECT_EQ(fan.front().position, Vec2(0));
    for (std::size_t i = 1; i < fan.size(); ++i) {
        EXPECT_NEAR(glm::length(fan[i].position), cone->viewDistance, 1e-4);
    }
    EXPECT_EQ(FieldOfView::GetAngleFromVector(fan[1].position), 45);
    EXPECT_EQ(FieldOfView::GetAngleFromVector(fan.back().position), 315);
    EXPECT_FALSE(cone->checkBaby);
}

TEST_F(FieldOfViewTest, AHidingPlaceCutsTheFanShortAndHidesTheBabyBehindIt) {
    Put("Baby", {4, 0}, {0.6f, 0.6f}, kBabies);
    // The wall is 0.5 wide around x = 2, so its near face is at 1.75, where the middle ray has to
    // stop.
    BoxCollider* wall = Put("sofa", {2, 0}, {0.5f, 3}, kWalls);
    Step();
    EXPECT_FALSE(cone->checkBaby);
    EXPECT_NEAR(MiddleReach(), 1.75f, 1e-3);

    wall->GetNode()->SetActive(false);
    Step();
    EXPECT_TRUE(cone->checkBaby);
    EXPECT_NEAR(MiddleReach(), cone->viewDistance, 1e-3) << "the baby never shortens the cone";
}

TEST_F(FieldOfViewTest, OnlyTheColliderNamedBabyIsSeenAndAnotherOnItsLayerBlocksTheView) {
    Put("Baby", {4, 0}, {0.6f, 0.6f}, kBabies);
    BoxCollider* doll = Put("doll", {3, 0}, {0.5f, 3}, kBabies);
    Step();
    EXPECT_FALSE(cone->checkBaby);
    EXPECT_NEAR(MiddleReach(), cone->viewDistance, 1e-3);
    // Here the doll spans heights 3.5 to 6.5 and clears the line from the cone to the baby.
    doll->GetNode()->SetPosition({3, 5});
    Step();
    EXPECT_TRUE(cone->checkBaby);
}

TEST_F(FieldOfViewTest, TurningTheConeTurnsItsRaysAndItsFanTogether) {
    Put("Baby", {0, 4}, {0.6f, 0.6f}, kBabies);
    Put("sofa", {4, 0}, {0.5f, 3}, kWalls);
    Step();
    EXPECT_FALSE(cone->checkBaby);
    EXPECT_NEAR(MiddleReach(), 3.75f, 1e-3);
    // A quarter turn points the middle ray at the baby and takes the sofa out of the cone. Corner
    // 1 must stay at 45 in local space: if the vertices were turned as well, the node's rotation
    // would be applied twice.
    cone->GetNode()->SetLocalRotation(90);
    Step();
    EXPECT_TRUE(cone->checkBaby);
    EXPECT_NEAR(MiddleReach(), cone->viewDistance, 1e-3);
    EXPECT_EQ(FieldOfView::GetAngleFromVector(Corner(1)), 45) << "the mesh turns with its node";
}

TEST_F(FieldOfViewTest, AnglesAreWholeDegreesFromZeroTo360) {
    // Angles below the x axis count on from 180, so {1, -1} gives 315 and not -45. 359.7 rounds up
    // to 360 and is not folded back to 0, and the zero vector gives 0.
    const struct {
        Vec2 direction;
        int degrees;
    } cases[] = {
        {{1, 0}, 0},    {{0, 3}, 90},    {{-2, 0}, 180}, {{0, -1}, 270},
        {{1, -1}, 315}, {{1e-6f, 0}, 0}, {Vec2(0), 0},   {FieldOfView::GetVectorFromAngle(359.7f), 360}};
    for (const auto& c : cases) {
        EXPECT_EQ(FieldOfView::GetAngleFromVector(c.direction), c.degrees)
            << c.direction.x << ", " << c.direction.y;
    }
}

}  // namespace
