/*
 * Tests the fades, the spotlight and the loading screens that lie over the game. Effects are
 * started through the extension, time is run forward, and the state is then read from the objects
 * the manager holds. Note puts a name into calls when its callback runs, so the order of that list
 * shows which callbacks ran and when.
 */
#include "engine/skeleton/skeleton.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "support/interface_test.h"

namespace {

using namespace Vorla::Module::ScreenEffect;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreenEffectTest : public InterfaceTest {
protected:
    // Runs after each test of this fixture. Some tests provoke warnings and leave them in the
    // reports, so Problems must not count those.
    void TearDown() override { EXPECT_THAT(reports.Problems(), IsEmpty()); }

    static bool IsBlocked() { return IsOverInterface({640, 360}); }

    std::vector<int> FramesShown(const LoadingFrames* screen, int count) {
        std::vector<int> frames;
        // These steps let the screen start. After that the frame is read once per frame length,
        // before each wait.
        Step(2);
        for (int i = 0; i < count; ++i) {
            frames.push_back(screen->ShownFrame());
            RunFor(1 / screen->FrameRate);
        }
        return frames;
    }

    Ref<ScreenEffectManager> manager = ScreenEffectManager::Instance();
    // Built from manager, so it has to be declared after it.
    Ref<ScreenExtension> effects = manager->Extension();
};

TEST_F(ScreenEffectTest, AFadeBlocksWhileItRunsAndGoesOnOverTheNextScene) {
    effects->FadeInWithBlack(Note("black"), Note("cancelled"));
    // Halfway through a fade of 3 seconds, hence an alpha of 0.5. The later 1.55 brings the total
    // to 3.05, just past the end.
    RunFor(1.5f);
    EXPECT_NEAR(manager->Fade()->CurrentColor().a, 0.5f, 0.02f);
    EXPECT_TRUE(IsBlocked());
    RunFor(1.55f);
    EXPECT_EQ(manager->Fade()->CurrentColor(), Color::Black());
    // A finished fade keeps its colour on the screen but no longer blocks.
    EXPECT_FALSE(IsBlocked());

    effects->FadeOutWithWhite(Note("clear"), Note("loaded"));
    RunFor(0.5f);
    // The fade outlives both scene changes. "loaded" is noted once for the two, and "cancelled"
    // not at all, since no scene changed during the black fade.
    Stage([] { Node::Create("Camera", nullptr, {50, 0})->Add<Camera>(); });
    EXPECT_TRUE(IsBlocked());
    Stage([] {});
    RunFor(0.5f);
    EXPECT_EQ(manager->Fade()->CurrentColor(), Color::White().WithAlpha(0));
    EXPECT_THAT(calls, ElementsAre("black", "loaded", "clear"));
}

TEST_F(ScreenEffectTest, TheSpotlightClosesAndOpensAndLeavesTheBlockerOn) {
    effects->FocusIn({300, 200}, 0.5f, Ease::Linear, {}, Note("closed"));
    // Half of the 0.5 seconds, so a linear close is midway here.
    RunFor(0.25f);
    EXPECT_NEAR(manager->Focus()->Size(), 1.25f, 0.1f);
    RunFor(0.3f);
    effects->FocusOut({300, 200}, 0.5f, Curve{{0, 0}, {1, 1}}, {}, Note("open"));
    RunFor(0.55f);
    EXPECT_EQ(manager->Focus()->Size(), Focus::kOpen);
    EXPECT_THAT(calls, ElementsAre("closed", "open"));
    // Opening fully does not lift the blocker.
    EXPECT_TRUE(IsBlocked());
}

TEST_F(ScreenEffectTest, TheLoadingScreensCycleThroughTheFramesOfTheBabyTheyAreGiven) {
    effects->ShowLoadingProgress("dano", false, 10, 0.05f);
    // The cycle is four frames long for dano and three for mipa before it returns to 0.
    EXPECT_THAT(FramesShown(manager->LoadingProgress(), 7), ElementsAre(0, 0, 1, 2, 3, 0, 1));
    EXPECT_EQ(manager->LoadingProgress()->animationImage->Skin(), "dano");
    effects->ShowLoadingSprite("mipa", 5, true);
    EXPECT_THAT(FramesShown(manager->LoadingSprite(), 5), ElementsAre(0, 0, 1, 2, 0));
    EXPECT_EQ(manager->LoadingSprite()->animationImage->Skin(), "mipa");

    // The one with a line of text shows each baby it is given in turn.
    effects->ShowLoadingSpriteNoBG({"tumo", "zuo"}, 5, true);
    RunFor(0.45f);
    EXPECT_EQ(manager->LoadingSpriteNoBG()->loadingText->GetText(), "Now Loading..");
    EXPECT_EQ(manager->LoadingSpriteNoBG()->animationImage->Skin(), "tumo");
    // Now 2.6 seconds after the show, by which time the second baby has taken over.
    RunFor(2.15f);
    EXPECT_EQ(manager->LoadingSpriteNoBG()->animationImage->Skin(), "zuo");
    EXPECT_EQ(manager->LoadingSpriteNoBG()->GetNode()->Get<Image>()->color.a, 0);
}

TEST_F(ScreenEffectTest, ASecondShowIsRefusedAndAHideWaitsForTheNextUpdate) {
    const Slider* bar = effects->ShowLoadingProgress("tumo", true, 10, 0.4f, Note("first"));
    // A refused show returns null, logs a warning and drops its callback: "second" is missing from
    // calls at the end.
    EXPECT_EQ(effects->ShowLoadingProgress("tumo", true, 10, 0.4f, Note("second")), nullptr);
    EXPECT_THAT(reports.Logged("warning"), ElementsAre("이미 LoadingProgress가 활성화 되어 있습니다."));
    // At 10 frames a second and 0.4 a frame, two advances make 0.8. A third would go past 1, so
    // the bar starts again at 0.
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
    RunFor(0.1f);
    EXPECT_EQ(bar->Value(), 0);

    Stage([] {});
    effects->HideLoadingProgress(0);
    // Even with a delay of 0 the screen stays up until the next update. Its node is then inactive
    // but still there, which is why bar can be read afterwards.
    EXPECT_TRUE(IsBlocked());
    Step();
    EXPECT_FALSE(IsBlocked() || bar->GetNode()->ActiveInHierarchy());
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(ScreenEffectTest, TheCurtainsCannotBeShownAgainUntilTheyHaveGone) {
    effects->ShowLoadingSpine(Note("drawn"));
    RunFor(1);
    effects->HideLoadingSpine(0, Note("gone"));
    // The curtains are still moving 0.2 seconds after the hide, so the next show is refused; a
    // second later it is accepted.
    RunFor(0.2f);
    effects->ShowLoadingSpine(Note("refused"));
    EXPECT_THAT(reports.Logged("warning"), Contains("이미 LoadingSpine은 애니메이션 출력중입니다."));
    RunFor(1);
    effects->ShowLoadingSpine(Note("again"));
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("drawn", "gone", "again"));
}

}  // namespace
