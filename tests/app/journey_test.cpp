#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_manager.h"
#include "support/game_test.h"
#include "support/web_service.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A popup opens by growing from nothing.
constexpr float kDialogGrowsSeconds = 0.5f;

class JourneyTest : public GameTest {
protected:
    static int Saved(const char* key) { return Use<Preferences>().GetInt(key); }
    bool Heard(const char* key) const { return std::ranges::count(reports.Values("sound", "key"), key) > 0; }
    /// The last level's gauge has gone.
    bool AtTheLastLevel() const { return Heard("narr_babysitter_08_2"); }

    /// Every scene played to its end, the babies' wishes chosen by the play room's player, until `enough`. A
    /// dialog that comes on the way is answered by its button, and counted.
    int PlayUntil(const std::function<bool()>& enough) {
        int dialogs = 0;
        for (int scenes = 0; !enough(); ++scenes) {
            if (scenes >= 160) {
                ADD_FAILURE() << "stuck at experience " << Points() << " in " << Scene();
                break;
            }
            driver->PlayUntil([&enough] { return enough() || TopDialog(); });
            if (!TopDialog()) continue;
            ++dialogs;
            driver->Wait(kDialogGrowsSeconds);
            for (const Touchable& touchable : Touchables()) {
                if (touchable.node->Name() == "Confirm") driver->Tap(touchable.spot);
            }
        }
        return dialogs;
    }

    /// The activities entered so far, each as often as it was.
    std::vector<std::string> Activities() const {
        std::vector<std::string> scenes = reports.Values("scene", "name");
        std::erase_if(scenes, [](const std::string& scene) {
            return std::ranges::none_of(
                kActivities, [&scene](const ActivityRecord& activity) { return activity.scene == scene; });
        });
        return scenes;
    }

    std::set<std::string> VisitedScenes() const {
        const std::vector<std::string> scenes = reports.Values("scene", "name");
        return {scenes.begin(), scenes.end()};
    }
};

TEST_F(JourneyTest, ANewChildGetsThroughBothTutorialsAndKeepsThePoints) {
    Start("");
    for (int scenes = 0; scenes < 6; ++scenes) driver->Play();
    driver->PlayUntil([] { return FindFirst<LobbyManager>()->dragTutorial->IsWaitingForPress(); });
    EXPECT_EQ(Scene(), "05.Lobby") << "the drag tutorial did not come";
    driver->Play();
    driver->Play();
    driver->Wait(10);
    EXPECT_THAT(reports.Values("scene", "name"),
                ElementsAre("1.Logo", "2.Splash", "3.Home", "04.Intro", "05.Lobby", SceneOf(GameId::Diaper),
                            "05.Lobby", SceneOf(GameId::Eating), "05.Lobby"));
    EXPECT_THAT(reports.Logged("warning"), IsEmpty());

    Start("");
    EXPECT_EQ(Points(), 2);
}

TEST_F(JourneyTest, ByPointerAloneFromAnEmptyFolderToTheThirtiethHeartAndBackAfterARestart) {
    Start("");
    const auto saved = Saved;
    auto gaugeShown = [] {
        const auto* room = FindFirst<LobbyManager>();
        return room ? room->lobbyGauge->GetNode()->ActiveSelf()
                    : throw std::logic_error("not in the play room");
    };
    EXPECT_EQ(PlayUntil([this] { return AtTheLastLevel(); }), 0);
    driver->Wait(4);
    EXPECT_FALSE(gaugeShown()) << Scene();
    EXPECT_EQ(saved("RewardCamPos"), 14) << "the reward room is not told to show the final reward";
    driver->Play("reward");
    ASSERT_EQ(Scene(), "06.Reward");
    driver->Play();
    ASSERT_EQ(Scene(), "05.Lobby");

    const std::set<std::string> visited = VisitedScenes();
    for (const ActivityRecord& activity : kActivities) EXPECT_THAT(visited, Contains(activity.scene));
    EXPECT_EQ(Points(), TendraGameData::MaxExp);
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
    EXPECT_EQ(Points(), TendraGameData::MaxExp);
    EXPECT_EQ(saved("BabyLock"), 0b1111);
    EXPECT_EQ(saved("RewardCount"), TendraGameData::kMaxRewardCount);
    EXPECT_EQ(saved("RewardObjectsData"), gifts);
    driver->Play("reward");
    EXPECT_EQ(Scene(), "06.Reward");
}

TEST_F(JourneyTest, ASecondGameOnTheSameFolderSaysSoAndDoesNotStart) {
    Start("05.Lobby", [] { Use<Preferences>().SetInt("ExpData", 5); });
    EXPECT_THAT([this] { const Game second(options.game); },
                testing::ThrowsMessage<AlreadyRunning>(testing::HasSubstr("already running")));
    driver->Wait(1);
    EXPECT_EQ(Points(), 5);

    driver.reset();
    EXPECT_NO_THROW(const Game next(options.game));
}

// On a plane: the service's last answer asked for interstitials, and there is no network. Every activity
// still ends and earns its heart; where an ad was due, a word about the network comes instead, and its button
// goes on.
TEST_F(JourneyTest, OfflineEveryActivityEndsAndEveryHeartIsEarned) {
    options.game.settings.emplace_back("network_reachable=false");
    ASSERT_FALSE(
        ReplaceFile(dataFolder.Path() / "server_data_init.json", WebService::InterstitialsEvery(60000)));
    Start("");
    const auto everyOneIsDone = [this] {
        const std::vector<std::string> entered = Activities();
        return std::set(entered.begin(), entered.end()).size() == kActivities.size() &&
               Scene() == TendraGameData::Lobby;
    };
    EXPECT_GT(PlayUntil(everyOneIsDone), 0);
    // Each visit was a wish that the play room's player granted.
    driver->Wait(1);
    EXPECT_EQ(Points(), std::ssize(Activities()));
    EXPECT_THAT(reports.Values("plugin", "method"), testing::Not(Contains("showInterstitial")));
}

}  // namespace
