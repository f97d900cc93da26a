#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/storage/preferences.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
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

TEST_F(JourneyTest, ByPointerAloneFromAnEmptyFolderToTheThirtiethHeartAndBackAfterARestart) {
    Start("");
    auto saved = [](const char* key) { return Use<Preferences>().GetInt(key); };
    auto gaugeShown = [] {
        const auto* room = FindFirst<LobbyManager>();
        return room ? room->lobbyGauge->GetNode()->ActiveSelf()
                    : throw std::logic_error("not in the play room");
    };
    auto heard = [this](const char* key) {
        return std::ranges::count(reports.Values("sound", "key"), key) > 0;
    };
    // Every scene played to its end, the babies' wishes chosen by the play room's player, until the last
    // level's gauge has gone.
    const auto lastLevel = [&heard] { return heard("narr_babysitter_08_2"); };
    for (int scenes = 0; !lastLevel(); ++scenes) {
        ASSERT_LT(scenes, 120) << "stuck at experience " << saved("ExpData") << " in " << Scene();
        driver->PlayUntil(lastLevel);
    }
    driver->Wait(4);
    EXPECT_FALSE(gaugeShown()) << Scene();
    EXPECT_EQ(saved("RewardCamPos"), 14) << "the reward room is not told to show the final reward";
    driver->Play("reward");
    ASSERT_EQ(Scene(), "06.Reward");
    driver->Play();
    ASSERT_EQ(Scene(), "05.Lobby");

    const std::vector<std::string> scenes = reports.Values("scene", "name");
    const std::set<std::string> visited(scenes.begin(), scenes.end());
    for (const char* activity : TendraGameData::GameName) EXPECT_THAT(visited, Contains(activity));
    EXPECT_EQ(saved("ExpData"), TendraGameData::MaxExp);
    EXPECT_EQ(saved("BabyLock"), 0b1111);
    EXPECT_EQ(saved("RewardCount"), TendraGameData::kMaxRewardCount);
    const int gifts = saved("RewardObjectsData");

    // Quit and come back, past the story that can now be skipped, into a full room with nothing lost.
    reports.Clear();
    Start("");
    for (int scenes = 0; Scene() != "05.Lobby"; ++scenes) {
        ASSERT_LT(scenes, 5) << "did not come back to the play room";
        driver->Play();
    }
    driver->Wait(4);
    EXPECT_THAT(reports.Values("scene", "name"),
                ElementsAre("1.Logo", "2.Splash", "3.Home", "04.Intro", "05.Lobby"));
    EXPECT_FALSE(gaugeShown()) << Scene();
    EXPECT_EQ(saved("ExpData"), TendraGameData::MaxExp);
    EXPECT_EQ(saved("BabyLock"), 0b1111);
    EXPECT_EQ(saved("RewardCount"), TendraGameData::kMaxRewardCount);
    EXPECT_EQ(saved("RewardObjectsData"), gifts);
    driver->Play("reward");
    EXPECT_EQ(Scene(), "06.Reward");
}

}  // namespace
