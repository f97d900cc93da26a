/*
 * Checks how a Finger turns touches into press, move and release events, and how it holds back its
 * step's guide meanwhile. GuidedStep polls the finger in its update, the fixture writes each event
 * to the notes, and the tests steer a simulated touch frame by frame. A press can end in three
 * ways, by lifting, by interruption or by being dropped, and the notes tell them apart.
 */
#include "framework/gestures/finger.h"

#include "engine/ui/staging.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Keeps the usual guide, on its own node, and hears its finger while `hearing`.
class GuidedStep : public BaseLifeCycle {
public:
    // Also runs when a test calls it in the middle of a press, where it must not bring the guide
    // up.
    void StartSequence() override { GuideTo(GetNode()); }
    using BaseLifeCycle::first;

    Finger finger{this};
    bool hearing = true;

private:
    void Begin() override { StartSequence(); }
    void Update() override {
        // With hearing off, a touch can come down without the finger noticing, which the last test
        // relies on.
        if (hearing) finger.Hear();
    }
};

class FingerTest : public StageTest {
protected:
    FingerTest() {
        StageWithCamera([this] { step = Node::Create("step")->Add<GuidedStep>(); });
        UseCommonSounds();
        Finger& finger = step->finger;
        // Notes keep x alone, rounded to a whole number, so small errors from screen to world do
        // not matter.
        finger.onPress.Add(Bind([this](Vec2 at) { notes.push_back(fmt::format("press {:.0f}", at.x)); }));
        finger.onMove.Add(Bind([this](Vec2 at) { notes.push_back(fmt::format("move {:.0f}", at.x)); }));
        // True means that the finger left the screen, false that the press was ended for it.
        finger.onRelease.Add(Bind([this](bool lifted) { notes.push_back(lifted ? "lift" : "let go"); }));
        // Comes last, so that the handlers are in place before the step begins.
        step->Init(0, {});
    }

    Finger& TheFinger() { return step->finger; }

    Ref<GuidedStep> step;
};

// The guide keeps still for the whole stroke, even where the step would start it meanwhile, and comes
// back once the finger is lifted.
TEST_F(FingerTest, FollowsAStrokeInEveryFrameWhileTheGuideKeepsStill) {
    ASSERT_TRUE(step->IsGuiding());
    PressAt({1, 0});
    EXPECT_FALSE(step->IsGuiding() || step->first);
    MoveTo({3, 0});
    step->StartSequence();
    Step();
    EXPECT_FALSE(step->IsGuiding());
    EXPECT_TRUE(TheFinger().IsDown());
    Release();
    // The second "move 3" comes from the extra frame: a finger that rests still reports its
    // position in each frame heard.
    EXPECT_THAT(notes, ElementsAre("press 1", "move 3", "move 3", "lift"));
    EXPECT_FALSE(TheFinger().IsDown());
    EXPECT_TRUE(step->IsGuiding());
}

TEST_F(FingerTest, BeginsNothingOverTheInterfaceWhilePausedOrOutsideItsArea) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    Ref<Node> cover;
    const Case cases[] = {
        {"interface", [&] { cover = AddCover(AddCanvas()->GetNode(), "cover")->GetNode(); },
         [&] { cover->Parent()->Destroy(); }},
        {"paused", [] { InputManager::Instance()->SetPause(true); },
         [] { InputManager::Instance()->SetPause(false); }},
        {"area",
         [&] {
             // Lies around x = -3 with a size of 2, well away from the press at x = 1.
             TheFinger().area = AddZone(nullptr, "area", {-3, 0}, Vec2(2));
         },
         [&] { TheFinger().area = {}; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        notes.clear();
        test.arrange();
        // Gives the arrangement a frame to take effect before the finger comes down.
        Step();
        DragFromTo({1, 0}, {2, 0});
        EXPECT_THAT(notes, IsEmpty());
        EXPECT_TRUE(step->IsGuiding());
        test.undo();
        Step();
        // The same drag works once the obstacle is gone, so the silence before was due to that
        // obstacle and not to a finger left in a bad state.
        DragFromTo({1, 0}, {2, 0});
        EXPECT_THAT(notes, ElementsAre("press 1", "move 2", "lift"));
    }
}

// The finger still rests on the screen, but the press is over: it must come down again.
TEST_F(FingerTest, InterruptionsLetGoOfTheFinger) {
    const std::function<void()> interruptions[] = {
        [this] { PressBack(); },
        [] { Application::SetPaused(true), Application::SetPaused(false); },
        [] { InputManager::Instance()->SetPause(true); },
    };
    for (const auto& interrupt : interruptions) {
        notes.clear();
        PressAt({1, 0});
        interrupt();
        MoveTo({2, 0});
        Release();
        // Undoes the third interruption, and changes nothing after the other two. It has to come
        // before the guide is checked.
        InputManager::Instance()->SetPause(false);
        // Neither the later move nor the lifting of the resting finger is noted after "let go".
        EXPECT_THAT(notes, ElementsAre("press 1", "let go"));
        EXPECT_TRUE(step->IsGuiding());
    }
}

TEST_F(FingerTest, ADroppedPressEndsWithoutARelease) {
    // Added after the noting handler, so "move 2" is written down before the press is dropped. The
    // drop itself sends no release, neither "lift" nor "let go".
    TheFinger().onMove.Add(Bind([this] { TheFinger().Drop(); }));
    PressAt({1, 0});
    MoveTo({2, 0});
    MoveTo({3, 0});
    Release();
    EXPECT_THAT(notes, ElementsAre("press 1", "move 2"));
}

TEST_F(FingerTest, TakesAFingerThatIsDownAlready) {
    // With no finger on the screen there is nothing to take over.
    EXPECT_FALSE(TheFinger().TakeHeld());
    step->hearing = false;
    PressAt({1, 0});
    step->hearing = true;
    // Takes over the press that went unheard. No "press" is noted for it, but the guide stops and
    // the moves and the release follow as usual.
    EXPECT_TRUE(TheFinger().TakeHeld());
    EXPECT_FALSE(step->IsGuiding());
    MoveTo({2, 0});
    Release();
    EXPECT_THAT(notes, ElementsAre("move 2", "lift"));
}

}  // namespace
