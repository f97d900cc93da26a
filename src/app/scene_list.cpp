#include "app/scene_list.h"

#include "activities/art/art_scene.h"
#include "activities/bath/bath_scene.h"
#include "activities/diaper/diaper_scene.h"
#include "activities/eating/eating_scene.h"
#include "activities/hide/hide_scene.h"
#include "activities/sleep/sleep_scene.h"
#include "activities/train/train_scene.h"
#include "activities/walk/walk_scene.h"
#include "engine/prelude.h"
#include "framework/data/activities.h"
#include "play_room/intro/intro_scene.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_scene.h"
#include "play_room/reward/reward_scene.h"
#include "samples/sample_scenes.h"
#include "shell/scenes/shell_scenes.h"

namespace {

/// How each activity's scene is built.
constexpr auto kActivityScenes = ByActivity<void (*)()>({
    {GameId::Eating, BuildEatingScene},
    {GameId::Diaper, BuildDiaperScene},
    {GameId::Train, BuildTrainScene},
    {GameId::Walk, BuildWalkScene},
    {GameId::Bath, BuildBathScene},
    {GameId::Art, BuildArtScene},
    {GameId::Hide, BuildHideScene},
    {GameId::Sleep, BuildSleepScene},
});

}  // namespace

void AddGameScenes() {
    Scenes& scenes = Use<Scenes>();
    scenes.Add(kLogoScene, BuildLogoScene);
    scenes.Add(kSplashScene, BuildSplashScene);
    scenes.Add(kConsentScene, BuildConsentScene);
    // The play room greets the child again after the title.
    scenes.Add(kHomeScene, [] {
        BuildHomeScene([] { TendraGameData::Instance()->SetTutorial(LobbyManager::kGreeted, 0); });
    });
    scenes.Add("05.Lobby", BuildLobbyScene);
    scenes.Add("04.Intro", BuildIntroScene);
    scenes.Add("06.Reward", BuildRewardScene);
    for (const ActivityRecord& activity : kActivities)
        scenes.Add(activity.scene, kActivityScenes.at(static_cast<std::size_t>(activity.id)));
    // For developers only: nothing in the game leads to these.
    scenes.Add("SamplePopup", BuildSamplePopup);
    scenes.Add("SampleLocalize", BuildSampleLocalize);
    scenes.Add("SampleInput", BuildSampleInput);
    scenes.Add("SampleBackKey", BuildSampleBackKey);
    scenes.Add("SampleSound", BuildSampleSound);
    scenes.Add("SampleScene1", BuildSampleScene1);
    scenes.Add("SampleScene2", BuildSampleScene2);
    scenes.Add("SampleScene3", BuildSampleScene3);
    scenes.Add("FocusTest1", BuildFocusTest1);
    scenes.Add("FocusTest2", BuildFocusTest2);
    scenes.Add("SampleNative", BuildSampleNative);
    scenes.Add("SampleServer", BuildSampleServer);
    scenes.Add("TestScene", BuildTestScene);
    scenes.Add("ColorTest", BuildColorTest);
    scenes.Add("MusicTest", BuildMusicTest);
    scenes.Add("RandomRun", BuildRandomRun);
    scenes.Add("SmudgeTest", BuildSmudgeTest);
}
