/*
 * Queues raw mouse, wheel and finger events and checks what the pointer reports in the frames
 * after. Queued events take effect at the next step, and a press and its release are spread over
 * several frames, so that game code polling once a frame misses neither.
 */
#include "support/world_test.h"

namespace {

using Input::Motion;
using InputTest = WorldTest;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenAsPressMoveAndRelease) {
    Input::QueueMouse(Motion::Press, {1, 1});
    Input::QueueMouse(Motion::Move, {2, 2});
    Input::QueueMouse(Motion::Release, {3, 3});
    // The press has frame one to itself. Frame two is already at the release's (3, 3) but still
    // held, frame three reports the release there, and this last move waits until frame four.
    Input::QueueMouse(Motion::Move, {9, 9});
    Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    Step();
    EXPECT_TRUE(Input::PointerHeld() && !Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 3));
    Step();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 3));
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(9, 9));
}

TEST_F(InputTest, TheRightButtonIsHeldWhereItWasPressedAndPressesNothing) {
    Input::QueueRightButton(true, {5, 6});
    Input::QueueWheel({0, 2});
    Step();
    EXPECT_TRUE(Input::RightButtonHeld());
    EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld());
    // The right button moves the pointer's position without pressing it.
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
    EXPECT_EQ(Input::Wheel(), Vec2(0, 2));
    Step();
    EXPECT_TRUE(Input::RightButtonHeld());
    EXPECT_EQ(Input::Wheel(), Vec2(0)) << "the wheel is only heard in its frame";
    Input::QueueReleaseAll();
    Step();
    EXPECT_FALSE(Input::RightButtonHeld());

    Input::QueueRightButton(true, {5, 6});
    Input::QueueRightButton(false, {5, 6});
    Step();
    EXPECT_TRUE(Input::RightButtonHeld()) << "a click within one frame is seen";
    Step();
    EXPECT_FALSE(Input::RightButtonHeld());
}

TEST_F(InputTest, TheFirstFingerIsThePointerUntilEverythingIsLetGo) {
    Input::QueueFinger(4, Motion::Press, {1, 1});
    Input::QueueFinger(5, Motion::Press, {7, 7});
    Input::QueueFinger(5, Motion::Release, {8, 8});
    // Three events were queued, and four steps leave time for them to be spread out. The second
    // finger came and went without moving the pointer.
    Step(4);
    EXPECT_FALSE(Input::MousePresent());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    Input::QueueReleaseAll();
    Step();
    EXPECT_TRUE(Input::PointerUp());
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
