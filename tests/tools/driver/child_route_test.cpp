/*
 * Plays the game by `kChildRoute` and checks where it ends. `ChildRoute` runs once for each
 * activity and window shape and expects the play room and one point; `ChildAroundTheGame` covers
 * the scenes between activities.
 */
#include "driver/players/player_list.h"
#include "support/activity_test.h"

namespace {

/// A scene played by a small child's hand, in a window of one shape.
struct ChildVisit {
    std::string scene;
    int width = 1280;
    int height = 720;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of `ChildVisit`;
// without it a failure would print raw bytes.
void PrintTo(const ChildVisit& visit, std::ostream* out) {
    *out << visit.scene << " " << visit.width << "x" << visit.height;
}

std::vector<ChildVisit> EveryActivityInEveryShape() {
    std::vector<ChildVisit> visits;
    for (const ActivityRecord& activity : kActivities) {
        // The first size is spelt as a pair to give the whole list its type.
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}})
            visits.push_back({activity.scene, width, height});
    }
    return visits;
}

class ChildRoute : public ActivityTest, public testing::WithParamInterface<ChildVisit> {
protected:
    // The size must be set before `EnterActivity` starts the game.
    void SetUp() override {
        options.game.width = GetParam().width;
        options.game.height = GetParam().height;
    }
};

TEST_P(ChildRoute, ASmallChildAimingAtWhatIsDrawnEndsTheWishInThePlayRoom) {
    EnterActivity(GetParam().scene);
    driver->Play(kChildRoute);
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(Points(), 1);
}

INSTANTIATE_TEST_SUITE_P(, ChildRoute, testing::ValuesIn(EveryActivityInEveryShape()), [](const auto& info) {
    // GoogleTest needs unique names of letters, digits and underscores, hence the shape after the
    // scene.
    return fmt::format("{}_{}x{}", info.param.scene, info.param.width, info.param.height);
});

using ChildAroundTheGame = GameTest;

TEST_F(ChildAroundTheGame, FindsTheWayFromTheTitleThroughTheStoryAndTheRooms) {
    for (const auto& [scene, next] :
         {std::pair{"3.Home", "04.Intro"}, {"04.Intro", "05.Lobby"}, {"06.Reward", "05.Lobby"}}) {
        SCOPED_TRACE(scene);
        Start(scene);
        driver->Play(kChildRoute);
        EXPECT_EQ(Scene(), next);
    }
    Start("05.Lobby");
    driver->Play(kChildRoute);
    // The child may choose any activity in the play room, so no particular scene is expected.
    EXPECT_THAT(kActivities,
                testing::Contains(testing::Field(&ActivityRecord::scene, testing::StrEq(Scene()))));
}

}  // namespace
