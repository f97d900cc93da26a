#include "engine/storage/preferences.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using JourneyTest = GameTest;

TEST_F(JourneyTest, ANewChildGetsThroughBothTutorialsAndKeepsThePoints) {
    Start("");
    for (int scenes = 0; scenes < 6; ++scenes) driver->Play();
    driver->PlayUntil([] { return FindFirst<LobbyManager>()->dragTutorial->IsWaitingForPress(); });
    EXPECT_EQ(Scene(), "05.Lobby") << "the drag tutorial did not come";
    driver->Play();
    driver->Play();
    driver->Wait(10);
    EXPECT_THAT(reports.Values("scene", "name"),
                ElementsAre("1.Logo", "2.Splash", "3.Home", "04.Intro", "05.Lobby", TendraGameData::Diaper,
                            "05.Lobby", TendraGameData::Eating, "05.Lobby"));
    EXPECT_THAT(reports.Logged("warning"), IsEmpty());

    Start("");
    EXPECT_EQ(Use<Preferences>().GetInt("ExpData"), 2);
}

}  // namespace
