/*
 * Checks the table of activities against the running game and the driver: each scene must exist
 * and have a player.
 */
#include "driver/players/player_list.h"
#include "framework/data/activities.h"
#include "shell/scenes/shell_scenes.h"
#include "support/game_test.h"

namespace {

using ActivityList = GameTest;

TEST_F(ActivityList, EveryActivityHasItsSceneItsPlayerAndTheStartSettingThatItNames) {
    // The game refuses a setting that it does not know.
    for (const ActivityRecord& activity : kActivities) {
        // Tests the first character, so an empty name adds no setting. Settings are gathered
        // before `Start`, which launches the game with them.
        if (*activity.startSetting)
            options.game.settings.push_back(fmt::format("{}=", activity.startSetting));
    }
    Start(kLogoScene);
    for (const ActivityRecord& activity : kActivities) {
        SCOPED_TRACE(activity.scene);
        EXPECT_TRUE(Use<Scenes>().Has(activity.scene));
        EXPECT_NO_THROW(MakePlayer(activity.scene, *driver, ""));
    }
}

}  // namespace
