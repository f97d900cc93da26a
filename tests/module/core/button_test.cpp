/*
 * Tests a button of the interface through simulated taps, drags and presses of the back key. The
 * fixture notes the button's press, release and complete events as they come, and the tests take
 * that list after each action to check what ran and in which order. Time is moved on between taps,
 * since a press that comes too early is ignored.
 */
#include "module/core/button_staging.h"
#include "support/interface_test.h"

namespace {

using namespace Vorla::Module::Core;
using testing::Contains;
using testing::ElementsAre;

class CustomUIButtonTest : public InterfaceTest {
protected:
    CustomUIButtonTest() {
        button->onPress.Add(Note("press"));
        button->onRelease.Add(Note("release"));
        button->onComplete.Add(Note("complete"));
        Step();
    }

    // The canvas has to stay declared before the button, whose initializer uses it.
    Ref<Node> canvas = AddCanvas()->GetNode();
    Ref<CustomUIButton> button = AddCornerButton(canvas, "back", Anchor::kTopLeft);
};

TEST_F(CustomUIButtonTest, IgnoresAPressThatFollowsWithinASecond) {
    Tap("Back");
    EXPECT_THAT(TakeCalls(), ElementsAre("press", "release", "complete"));
    EXPECT_TRUE(button->audioSource);
    RunFor(0.4f);
    Tap("Back");
    // The ignored press still gives a release, but no complete.
    EXPECT_THAT(TakeCalls(), ElementsAre("release"));
    EXPECT_THAT(reports.Logged("info"), Contains("연타하지마세요"));
    // This makes 1.1 seconds since the accepted press but only 0.7 since the ignored one, so an
    // ignored press does not start the wait again.
    RunFor(0.7f);
    Tap("Back");
    EXPECT_THAT(TakeCalls(), ElementsAre("press", "release", "complete"));
    RunFor(3);
    EXPECT_FALSE(button->audioSource);
}

TEST_F(CustomUIButtonTest, AFingerHeldAtTheRimCompletesAndOneThatSlidesOffDoesNot) {
    const Node* picture = button->scaleTarget->GetNode();
    const Vec2 rim = CenterOf("Back") + Vec2(47, 0);
    Mouse(Motion::Press, rim);
    RunFor(1);
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 0.8f);
    Mouse(Motion::Release, rim);
    EXPECT_THAT(TakeCalls(), ElementsAre("press", "release", "complete"));

    // This press follows the last release at once and is still accepted, because the second of
    // waiting ran from the earlier press while the finger was held.
    Drag(rim, {200, 0});
    EXPECT_THAT(TakeCalls(), ElementsAre("press", "release"));
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1);
}

TEST_F(CustomUIButtonTest, TheBackKeyCompletesAOnceButtonOncePerEnabling) {
    button->once = true;
    button->GetNode()->Add<BackKey>();
    // The back key completes the button directly, without a press or release event.
    PressBack();
    PressBack();
    EXPECT_THAT(TakeCalls(), ElementsAre("complete"));
    button->GetNode()->SetActive(false);
    button->GetNode()->SetActive(true);
    PressBack();
    EXPECT_THAT(TakeCalls(), ElementsAre("complete"));
}

TEST_F(CustomUIButtonTest, OneReleaseOfTheBackKeyCompletesOneButton) {
    // The newest key updates first and leaves at once, so the older one is next in the very same frame.
    CustomUIButton* newest = AddCornerButton(canvas, "close", Anchor::kTopRight);
    newest->GetNode()->Add<BackKey>();
    Step();
    button->GetNode()->Add<BackKey>();
    newest->GetNode()->SetActive(false);
    // Switching it off and on after the other button got its key makes this one the newest again.
    newest->GetNode()->SetActive(true);
    newest->onComplete.Add(Bind([this, newest] {
        calls.emplace_back("newest");
        newest->GetNode()->SetActive(false);
    }));
    PressBack();
    EXPECT_THAT(TakeCalls(), ElementsAre("newest"));
    PressBack();
    EXPECT_THAT(TakeCalls(), ElementsAre("complete"));
}

}  // namespace
