#include "engine/audio/audio.h"
#include "framework/toolbox/ui_setter.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using Vorla::Module::ScreenEffect::ScreenEffectManager;
using Effect = ScreenData::ScreenEffectType;

namespace {

class SceneChangeTest : public StageTest {
protected:
    SceneChangeTest() {
        for (const char* name : {"3.Home", "05.Lobby", "06.Reward"}) Use<Scenes>().Add(name, AddFittedCamera);
    }

    std::string MoveToScene(const std::string& name, Effect effect) {
        UISetter::OnMoveToScene(name, effect, Note("end"));
        RunFor(4);
        return Use<Scenes>().Current();
    }
};

TEST_F(SceneChangeTest, EachTransitionArrivesAndSparesOnlyTheFadeTween) {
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
        DelayCallback(3, Note("spared")).SetId(UISetter::kFadeAnim);
        EXPECT_EQ(MoveToScene("06.Reward", effect), "06.Reward");
        EXPECT_THAT(notes, ElementsAreArray(expected));
        EXPECT_FALSE(ScreenEffectManager::Instance()->IsBlocking());
        EXPECT_EQ(Use<Audio>().MasterVolume(), 1);
    }
}

TEST_F(SceneChangeTest, OnlyTheTitleCanBeFadedToWithoutANetwork) {
    Use<Settings>().Set("network_reachable", "false");
    EXPECT_EQ(MoveToScene("3.Home", Effect::Fade), "3.Home");
    EXPECT_EQ(MoveToScene("05.Lobby", Effect::Fade), "3.Home");
}

TEST_F(SceneChangeTest, AnUnknownSceneLeadsToThePlayRoom) {
    StageWithCamera([] {});
    EXPECT_EQ(MoveToScene("109Juggling", Effect::LoadingAnimation), "05.Lobby");
    EXPECT_THAT(reports.Logged("warning"), ElementsAre(testing::HasSubstr("109Juggling")));
}

TEST_F(SceneChangeTest, ASoundThatIsStillToStartDoesNotFollowIntoTheNextScene) {
    UseCommonSounds();
    PlaySound("object_appear");
    StageWithCamera([] {});
    EXPECT_THAT(Sounds(), testing::IsEmpty());
}

}  // namespace
