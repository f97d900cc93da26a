/*
 * Moves between bare scenes with the different transitions and checks where the player arrives,
 * which delayed calls survive, and that touches and sound are restored. MoveToScene starts a
 * change, lets four seconds pass and returns the scene that is then current, so a change held up
 * by a popup shows as the old scene. The order in notes tells which callbacks ran and when.
 */
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "framework/toolbox/ui_setter.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/server/admob_controller.h"
#include "support/stage_test.h"
#include "support/web_service.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using Vorla::Module::Popup::PopupManager;
using Vorla::Module::ScreenEffect::ScreenEffectManager;
using Effect = ScreenData::ScreenEffectType;

namespace {

class SceneChangeTest : public StageTest {
protected:
    SceneChangeTest() {
        // The scenes hold nothing but a camera, so what is heard or noted comes from the change
        // itself.
        for (const char* name : {"3.Home", "05.Lobby", "06.Reward"}) Use<Scenes>().Add(name, AddFittedCamera);
    }

    std::string MoveToScene(const std::string& name, Effect effect) {
        UISetter::OnMoveToScene(name, effect, Note("end"));
        RunFor(4);
        return Use<Scenes>().Current();
    }
};

TEST_F(SceneChangeTest, EachTransitionArrivesAndSparesOnlyTheFadeTween) {
    // Fade and LoadingProgress call back before the three seconds are over and end the plain
    // delay. LoadingAnimation ends it too but makes no callback here, and LoadingSpine lets it
    // run.
    const std::pair<Effect, std::vector<std::string>> cases[] = {
        {Effect::Fade, {"end", "spared"}},
        {Effect::LoadingProgress, {"end", "spared"}},
        {Effect::LoadingAnimation, {"spared"}},
        {Effect::LoadingSpine, {"other", "spared"}},
    };
    for (const auto& [effect, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(effect));
        StageWithCamera([] {});
        notes.clear();
        DelayCallback(3, Note("other"));
        // The same delay as the one above but for its id, which is what lets it outlive the
        // change.
        DelayCallback(3, Note("spared")).SetId(UISetter::kFadeAnim);
        EXPECT_EQ(MoveToScene("06.Reward", effect), "06.Reward");
        EXPECT_THAT(notes, ElementsAreArray(expected));
        EXPECT_FALSE(ScreenEffectManager::Instance()->IsBlocking());
        EXPECT_EQ(Use<Audio>().MasterVolume(), 1);
    }
}

TEST_F(SceneChangeTest, WithoutANetworkEveryChangeArrivesAndAnAdThatIsDueGivesWayToAWord) {
    Use<Settings>().Set("network_reachable", "false");
    EXPECT_EQ(MoveToScene("05.Lobby", Effect::Fade), "05.Lobby");
    EXPECT_FALSE(PopupManager::Instance()->Top());

    // The word closes by its button or by the back key, and only the first change of the interval has it.
    WebService::SwitchInterstitialsOn(60000);
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        // Forgets when the last ad was due, so that the second round finds one due again and not
        // an interval still running.
        Use<Preferences>().DeleteKey(AdmobController::LAST_INTERSTITIAL_TIME);
        notes.clear();
        const std::string from = Use<Scenes>().Current();
        const std::string to = from == "05.Lobby" ? "06.Reward" : "05.Lobby";
        // The full four seconds pass and the old scene is still there, because the change waits
        // for the word to be closed.
        EXPECT_EQ(MoveToScene(to, Effect::Fade), from);
        ASSERT_TRUE(PopupManager::Instance()->Top());
        if (byBackKey) {
            PressBack();
        } else {
            Click(CenterOfControl("Confirm"));
        }
        RunFor(4);
        EXPECT_EQ(Use<Scenes>().Current(), to);
        EXPECT_THAT(notes, ElementsAre("end"));
        // Within the same interval the way back needs no answer.
        EXPECT_EQ(MoveToScene(from, Effect::Fade), from);
        EXPECT_FALSE(PopupManager::Instance()->Top());
    }
    // With no network the ad plugin is not called at all.
    EXPECT_THAT(reports.Values("plugin", "method"), testing::IsEmpty());
    EXPECT_EQ(Use<Audio>().MasterVolume(), 1);
}

TEST_F(SceneChangeTest, AnUnknownSceneLeadsToThePlayRoom) {
    StageWithCamera([] {});
    // The name belongs to none of the registered scenes; the change still ends in a real one, with
    // a single warning that gives the name asked for.
    EXPECT_EQ(MoveToScene("109Juggling", Effect::LoadingAnimation), "05.Lobby");
    EXPECT_THAT(reports.Logged("warning"), ElementsAre(testing::HasSubstr("109Juggling")));
}

TEST_F(SceneChangeTest, ASoundThatIsStillToStartDoesNotFollowIntoTheNextScene) {
    UseCommonSounds();
    PlaySound("object_appear");
    // No frame runs between the request and the new stage, so the sound is still waiting when its
    // scene goes.
    StageWithCamera([] {});
    EXPECT_THAT(Sounds(), testing::IsEmpty());
}

}  // namespace
