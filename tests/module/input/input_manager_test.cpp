/*
 * Tests how presses, moves and releases of fingers reach the draggable objects on a stage. One box
 * at the origin, drawn at order 5, notes its events, and the tests add rivals, panels, an
 * interface cover or boundaries around it. What counts is who gets the press, where the box ends
 * up, and whether the release finds the finger on it. Interruptions and switching off while a
 * press is held are covered too.
 */
#include "engine/ui/staging.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputManagerTest : public StageTest {
protected:
    InputManagerTest() {
        StageWithCamera([this] { box = AddBox("box", 5); });
    }

    /// One unit wide, at the origin, and noting its events.
    UserInput* AddBox(const std::string& name, int order) {
        // The scope lasts until the function returns, so the handlers are added and the input is
        // enabled before the box wakes.
        const BuildScope scope;
        Node* node = Node::Create(name);
        node->Add<SpriteRenderer>(Sprite(), order);
        UserInput* input = MakeDraggable(node, Vec2(1));
        input->onPress.Add(Note("press " + name));
        input->onDrag.Add(Note("drag"));
        input->onRelease.Add(
            Bind([this, input] { notes.push_back(input->IsEnter() ? "lift on" : "lift off"); }));
        input->SetEnabled(true);
        return input;
    }

    void Finger(int id, Input::Motion motion, Vec2 point) {
        Input::QueueFinger(id, motion, Camera::Main()->WorldToScreen(point));
        // One step for each motion keeps two fingers' events in separate frames and in the order
        // written.
        Step();
    }
    Vec2 Position() const { return box->GetNode()->Position(); }

    Ref<UserInput> box;
};

TEST_F(InputManagerTest, CarriesTheTopmostByWhereItWasGrabbed) {
    AddBox("lower", 3);
    PressAt({0.3f, 0});
    Step(5);
    MoveTo({2.3f, 1});
    // The finger rests for these steps, and only one drag is noted: holding still is not dragging.
    Step(5);
    EXPECT_TRUE(box->IsClicked());
    Release();
    EXPECT_THAT(notes, ElementsAre("press box", "drag", "lift on"));
    // The finger moved by (2, 1) and so did the box, which keeps the 0.3 between its centre and
    // the finger.
    EXPECT_THAT(Position(), IsAt(2, 1));
    EXPECT_FALSE(box->IsEnter() || box->IsClicked());
}

TEST_F(InputManagerTest, LocksHoldTheObjectWhileTheFingerGoesOn) {
    box->allowLeft = false;
    DragFromTo({0, 0}, {-2, 1});
    EXPECT_THAT(Position(), IsAt(0, 1));
    // The finger ends at (-2, 1) while the box was held at x = 0, so the release finds it off the
    // box.
    EXPECT_EQ(notes.back(), "lift off");
}

TEST_F(InputManagerTest, SwitchingOffDropsThePressWithoutARelease) {
    // Added after the handler that notes the drag, so one drag is still noted before the box is
    // switched off.
    box->onDrag.Add(Bind([this] { box->SetEnabled(false); }));
    PressAt({0, 0});
    MoveTo({1, 0});
    MoveTo({2, 0});
    Release();
    EXPECT_THAT(notes, ElementsAre("press box", "drag"));
    EXPECT_THAT(InputManager::Instance()->Touchables(), IsEmpty());
}

// What a finger holds is no drop when the back key or a pause ends the press: it is let go where it was
// pressed, though the finger still rests on it.
TEST_F(InputManagerTest, InterruptionsLetGoOfWhatIsHeldWhereItWasPressed) {
    // This handler runs after the one that notes the lift. It shows that the box is already back
    // at the origin when the release is told.
    box->onRelease.Add(
        Bind([this] { notes.push_back(fmt::format("let go {} at {:.1f}", box->IsLetGo(), Position().x)); }));
    const std::function<void()> interruptions[] = {
        [this] { PressBack(); },
        [] { Application::SetPaused(true), Application::SetPaused(false); },
        [] { InputManager::Instance()->SetPause(true); },
    };
    for (const auto& interrupt : interruptions) {
        notes.clear();
        PressAt({0, 0});
        MoveTo({2, 0});
        interrupt();
        // After the interruption the finger's further move and its lifting must add no note.
        MoveTo({2.2f, 0});
        Release();
        EXPECT_THAT(notes, ElementsAre("press box", "drag", "lift off", "let go true at 0.0"));
        EXPECT_THAT(Position(), IsAt(0, 0));
        EXPECT_FALSE(box->IsLetGo());
        // Needed after the third interruption, which leaves the manager paused. The box is back at
        // the origin, so the rounds start alike.
        InputManager::Instance()->SetPause(false);
    }
}

TEST_F(InputManagerTest, FollowsOneFingerAtATime) {
    // The other box notes its own name when pressed, so a press taken by the second finger would
    // show in the list.
    AddBox("other", 1)->GetNode()->SetPosition({4, 0});
    Finger(7, Input::Motion::Press, {0, 0});
    Finger(8, Input::Motion::Press, {4, 0});
    Finger(8, Input::Motion::Move, {4, 2});
    Finger(8, Input::Motion::Release, {4, 2});
    Finger(7, Input::Motion::Move, {-1, 0});
    Finger(7, Input::Motion::Release, {-1, 0});
    EXPECT_THAT(notes, ElementsAre("press box", "drag", "lift on"));
    EXPECT_THAT(Position(), IsAt(-1, 0));
}

TEST_F(InputManagerTest, WhatIsDrawnInFrontTakesThePress) {
    // Raised after both were registered, and drawn in front by its group.
    UserInput* other = AddBox("other", 3);
    other->GetNode()->Get<SpriteRenderer>()->sortingOrder = 7;
    PressAt({0, 0});
    Release();
    Node* group = Node::Create("group");
    // The group's 9 now counts against the other box's 7, although the box itself still has order
    // 5.
    group->Add<SortingGroup>(9);
    box->GetNode()->SetParent(group);
    PressAt({0, 0});
    Release();
    EXPECT_THAT(notes, ElementsAre("press other", "lift on", "press box", "lift on"));
}

TEST_F(InputManagerTest, APanelThatCatchesPressesShieldsWhatLiesBehindIt) {
    struct Case {
        int order;
        bool catches;
        bool boxPressed;
    };
    // The box has order 5. A catching panel at 6 shields it, one at 6 that does not catch lets the
    // press through, and one at 4 lies behind the box.
    for (const Case& test : {Case{6, true, false}, Case{6, false, true}, Case{4, true, true}}) {
        notes.clear();
        SpriteRenderer* panel = AddPicture(nullptr, "common/popup_panel", {0.5f, 0}, test.order);
        panel->catchesPointer = test.catches;
        PressAt({0, 0});
        Release();
        EXPECT_EQ(!notes.empty(), test.boxPressed) << test.order << " " << test.catches;
        // The panel has to be gone before the next round, or it would go on shielding the box.
        panel->GetNode()->Destroy();
        Step();
    }
}

TEST_F(InputManagerTest, TheInterfaceShieldsWhatLiesBehindIt) {
    AddCover(AddCanvas()->GetNode(), "cover");
    Step();
    DragFromTo({0, 0}, {1, 0});
    EXPECT_THAT(notes, IsEmpty());
}

// The play room puts off its hint on any press, the interface's too, but only in the frame in which it began.
TEST_F(InputManagerTest, TellsTheFrameInWhichAPressBeganWhereverItLanded) {
    for (const Vec2 point : {Vec2(0), Vec2(4, 0)}) {
        PressAt(point);
        EXPECT_TRUE(InputManager::Instance()->PressBegan());
        Step();
        EXPECT_FALSE(InputManager::Instance()->PressBegan());
        Release();
        EXPECT_FALSE(InputManager::Instance()->PressBegan());
    }
    AddCover(AddCanvas()->GetNode(), "cover");
    Step();
    PressAt({0, 0});
    EXPECT_TRUE(InputManager::Instance()->PressBegan());
    // Three presses were made, but the one on empty ground and the one on the cover never reached
    // the box.
    EXPECT_THAT(notes, ElementsAre("press box", "lift on"));
}

TEST_F(InputManagerTest, KeepsTheColliderInTheViewOrInALivingBoundary) {
    Screen::SetSize(2400, 1080);
    Step();
    box->Move({20, -20});
    // The box reaches half a unit from its centre, so its edges touch the view's at 7.8 and -3.6.
    EXPECT_THAT(Position(), IsAt(7.3f, -3.1f));

    BoxCollider* boundary = AddZone(nullptr, "boundary", Vec2(0), {4, 2});
    InputManager::Instance()->SetMovableBoundary(boundary);
    box->Move({-20, 20});
    // The boundary reaches 2 sideways and 1 up. Less half a box, that leaves 1.5 and 0.5.
    EXPECT_THAT(Position(), IsAt(-1.5f, 0.5f));

    boundary->GetNode()->Destroy();
    Step();
    box->Move({5, 0});
    // With the boundary destroyed, the view limits the box again, so 5 is allowed where 1.5 was
    // the most before.
    EXPECT_THAT(Position(), IsAt(5, 0));
}

TEST_F(InputManagerTest, MeasuresAScaledPolygonWithItsPadding) {
    box->touchCollider =
        box->GetNode()->Add<PolygonCollider>(std::vector<Vec2>{{1, 0}, {-1, 0.5f}, {-1, -0.5f}});
    box->GetNode()->SetLocalScale(2);
    box->customPaddingTop = -0.5f;
    // Measured again once the collider, scale and padding are set, before Move needs the size.
    box->RefreshColliderData();
    box->Move({20, 20});
    // Scaled by 2, the polygon reaches 2 to the right and 1 up. The padding is not scaled and
    // takes 0.5 off the top: 6.4 - 2 = 4.4 and 3.6 - (1 - 0.5) = 3.1.
    EXPECT_THAT(Position(), IsAt(4.4f, 3.1f));
}

}  // namespace
