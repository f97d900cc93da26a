/*
 * Drives the sample scenes for the screen effects with taps, mouse buttons and the wheel, and
 * checks what the shared ScreenEffectManager shows at chosen moments. The scene test walks from
 * the first scene to the third and back, with a different effect for each move. The two others
 * read the size of the spotlight. The waits matter as much as the taps, since they place each
 * check before, during or after an effect.
 */
#include "samples/screen_effect_samples.h"

#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "sample_test.h"

namespace {

using namespace Vorla::Module::ScreenEffect;

class ScreenEffectSampleTest : public SampleSceneTest {
protected:
    static ScreenEffectManager* Effects() { return ScreenEffectManager::Instance(); }

    // The number in the option's name is also the dropdown's value: Choose(2) taps "Option2", and
    // Value() is then 2.
    void Choose(int effect) {
        Tap("Effect", 0.1f);
        Tap("Option" + std::to_string(effect), 0.1f);
    }

    /// Taps the button and waits no longer than it takes to see the scene change.
    void Move(const std::string& button) { Tap(button, 0.1f); }
};

TEST_F(ScreenEffectSampleTest, MovesBetweenTheThreeScenesWithEachEffect) {
    Open("SampleScene1");
    EXPECT_FALSE(Spot("EnterPrevious")) << "the first scene has no way back";
    EXPECT_EQ(FindFirst<SampleTest>()->dropdown->Value(), 0) << "it opens with the white fade";

    Move("EnterNext");
    EXPECT_EQ(Scene(), "SampleScene1") << "the fade runs first";
    // Move() has already waited 0.1 s, so the scene must have changed by 1.2 s after the tap, and
    // the next wait leaves as long for the fade back.
    driver->Wait(1.1f);
    EXPECT_EQ(Scene(), "SampleScene2");
    driver->Wait(1.1f);
    EXPECT_TRUE(Spot("EnterPrevious") && Spot("EnterNext")) << "the fade back has let the touches through";

    Choose(2);
    Move("EnterNext");
    EXPECT_EQ(Scene(), "SampleScene3") << "a loading screen loads at once";
    EXPECT_FALSE(Spot("EnterNext"));
    EXPECT_EQ(FindFirst<SampleTest>()->dropdown->Value(), 2) << "the choice is kept";
    // With the 0.1 s in Move() this is 2.6 s after the tap, when the progress screen must still be
    // up; one second more makes 3.6 s, when it must be gone.
    driver->Wait(2.5f);
    EXPECT_TRUE(Effects()->LoadingProgress()->GetNode()->ActiveSelf()) << "three seconds after the load";
    driver->Wait(1);
    EXPECT_FALSE(Effects()->LoadingProgress()->GetNode()->ActiveSelf());

    Choose(3);
    Move("EnterPrevious");
    EXPECT_EQ(Scene(), "SampleScene2");
    EXPECT_TRUE(Effects()->LoadingSprite()->GetNode()->ActiveSelf());
    driver->Wait(3.5f);
    EXPECT_FALSE(Effects()->LoadingSprite()->GetNode()->ActiveSelf());

    Choose(1);
    Move("EnterPrevious");
    driver->Wait(5);
    EXPECT_EQ(Scene(), "SampleScene1") << "after the animated screen has opened";
    driver->Wait(5);
    EXPECT_TRUE(Spot("EnterNext")) << "and closed again";
}

TEST_F(ScreenEffectSampleTest, TheLeftButtonClosesTheSpotlightAndTheRightOpensIt) {
    Open("FocusTest1");
    const Vec2 at{400, 300};
    driver->Press(at);
    driver->Release();
    driver->Wait(1.2f);
    EXPECT_EQ(Effects()->Focus()->Size(), Focus::kClosed);

    driver->PressRight(at);
    driver->ReleaseRight();
    driver->Wait(1.2f);
    EXPECT_EQ(Effects()->Focus()->Size(), Focus::kOpen);

    // The button stays down during this check: closing starts on the press, not on the release.
    // After 0.5 s the size need not be kClosed yet, just below kOpen.
    driver->Press(at);
    driver->Wait(0.5f);
    EXPECT_LT(Effects()->Focus()->Size(), Focus::kOpen) << "and the left button closes it again";
    driver->Release();
}

TEST_F(ScreenEffectSampleTest, TheWheelSizesTheSpotlightWithinItsBounds) {
    Open("FocusTest2");
    const auto* test = FindFirst<FocusTest2>();
    EXPECT_FLOAT_EQ(test->Scroll(), FocusTest2::kStartSize);
    driver->Wheel(1);
    EXPECT_FLOAT_EQ(test->Scroll(), FocusTest2::kStartSize + 1);
    // With the step before, this makes eight steps up from the start, where the size must stand at
    // kLargest; nine steps down from there must end at 0.
    driver->Wheel(7);
    EXPECT_FLOAT_EQ(Effects()->Focus()->Size(), FocusTest2::kLargest);
    driver->Wheel(-9);
    driver->Wait(0.1f);
    EXPECT_FLOAT_EQ(Effects()->Focus()->Size(), 0);
}

}  // namespace
