/*
 * Plays a finger on small stages and checks what the drag, offer, tap, swipe and crank code does
 * with it. The step classes below open up inherited members and count or record their callbacks,
 * so that a test can bring a prop in itself and look at the step afterwards. PressAt, MoveTo and
 * Release place the finger, and RunFor lets tweens and guides pass before positions, scales and
 * sounds are read. Sounds pile up in the shared reports, so a test clears them before the stretch
 * it wants to judge.
 */
#include "support/stage_test.h"

using testing::ElementsAre;

namespace {

// Begin does nothing, so the prop arrives when the test calls BringIn, which is made public for
// that.
class CarryStep : public DragStep {
public:
    using DragStep::BringIn;

    int placed = 0;

private:
    void Begin() override {}
    void OnPlaced() override { ++placed; }
};

/// Put down where the finger leaves it, or given back to the hand at each release.
class HeldStep : public OfferStep {
public:
    using OfferStep::BringIn;

    void OnClick(Node* /*sender*/) override { TakeUp(); }
    void OnRelease(Node* /*sender*/) override {
        // Both calls fall within one release, so a prop that is given back is first put down and
        // then taken home in the same frame.
        PutDown();
        if (givesBack) TakeBack();
    }

    bool givesBack = false;

private:
    void Begin() override {}
};

/// Waits for taps, and keeps the usual guide.
class TapStep : public BaseLifeCycle, public UserInputInterface {
public:
    // Begin does no more than call this, so the guide can be started again without beginning the
    // step anew.
    void StartSequence() override { GuideTo(GetNode()); }
    bool IsGuiding() const { return sequenceGuide.IsActive(); }
    // Copies the flag while the press is still being handled. A tenth of a second later it is
    // already false, so a look from the test would come too late to see what the handler saw.
    void OnClick(Node* /*sender*/) override { firstOnPress.push_back(first); }
    void OnRelease(Node* sender) override {
        // The count rises before it is compared: the first release leaves it at 1 and the node
        // stays touchable, the second makes it 2 and ends the touches.
        if (++taps == 2) SetUserTouch(sender, false);
    }
    std::vector<bool> firstOnPress;
    using BaseLifeCycle::first;

    int taps = 0;

private:
    void Begin() override { StartSequence(); }
};

class GesturesTest : public StageTest {
protected:
    GesturesTest() {
        // The swipe and crank tests build no stage of their own and work on this empty one.
        StageWithCamera([] {});
        UseCommonSounds();
    }
};

TEST_F(GesturesTest, AMissedOrLetGoPropGoesHomeAndIsOfferedAgain) {
    // The sliding holder and the helping hand both offer the prop at (4, -1), so one set of
    // expected positions serves for either.
    for (const bool byHand : {false, true}) {
        SCOPED_TRACE(byHand);
        CarryStep* step = nullptr;
        StageWithCamera([&] {
            step = Node::Create("step")->Add<CarryStep>();
            // The hand has to exist before the holder, which is built from it on the next line.
            if (byHand) step->hand = AddHelpingHand(nullptr, {4, -1}, 0);
            step->parent = byHand ? AddHandHolder(nullptr, "holder", step->hand)
                                  : AddSlidingHolder(nullptr, "holder", {4, -1});
            step->obj = step->parent->AddChild("prop");
            // At rest it is smaller than when held, and it is flipped.
            step->obj->SetLocalScale({-0.8f, 0.8f});
            step->target = AddZone(nullptr, "target", {-3, 0}, Vec2(2));
            WireTouch(MakeDraggable(step->obj, Vec2(1)), step);
        });
        step->BringIn();
        RunFor(1);
        PressAt({4, -1});
        // A held prop takes the size 1.2 whatever it had at rest, not 0.8 times 1.2, and keeps the
        // sign of each axis, so the flipped x goes from -0.8 to -1.2.
        EXPECT_THAT(step->obj->LocalScale(), IsAt(-1.2f, 1.2f));
        // The target's centre lies three units to the left of this point and two below it, so
        // letting go here is a miss.
        MoveTo({0, 2});
        Release();
        // On its way home the prop cannot be caught; the next press waits until the second has
        // passed.
        EXPECT_THAT(InputManager::Instance()->Touchables(), testing::IsEmpty());
        RunFor(1);
        EXPECT_THAT(step->obj->Position(), IsAt(4, -1));
        EXPECT_THAT(step->obj->LocalScale(), IsAt(-0.8f, 0.8f));

        // The back key, with the prop held over the target, is no drop, and goes home without a sound.
        reports.Clear();
        PressAt({4, -1});
        MoveTo({-3, 0.5f});
        // Back comes while the finger is down, so the Release after it finds no drag to finish and
        // placed stays 0.
        PressBack();
        Release();
        RunFor(1);
        EXPECT_EQ(step->placed, 0);
        EXPECT_THAT(step->obj->Position(), IsAt(4, -1));
        EXPECT_THAT(Sounds(), ElementsAre("object_select"));

        reports.Clear();
        // Waiting out the delay shows that the returned prop is offered with its guide again:
        // object_guide is heard before the object_select of the drag.
        RunFor(kGuideDelay);
        DragFromTo({4, -1}, {-3, 0.5f});
        RunFor(10);
        EXPECT_EQ(step->placed, 1);
        // Once placed, the prop has its resting size and flip back.
        EXPECT_THAT(step->obj->LocalScale(), IsAt(-0.8f, 0.8f));
        EXPECT_THAT(Sounds(), ElementsAre("object_guide", "object_select"));
    }
}

TEST_F(GesturesTest, TheHandSinksWhenItsPropIsTakenAndRisesAgainOnlyToTakeItBack) {
    for (const bool givesBack : {false, true}) {
        SCOPED_TRACE(givesBack);
        HeldStep* step = nullptr;
        StageWithCamera([&] {
            step = Node::Create("step")->Add<HeldStep>();
            step->givesBack = givesBack;
            step->hand = AddHelpingHand(nullptr, {4, -1}, 0);
            step->parent = AddHandHolder(nullptr, "holder", step->hand);
            step->obj = step->parent->AddChild("prop");
            WireTouch(MakeDraggable(step->obj, Vec2(1)), step);
        });
        step->BringIn();
        RunFor(1);
        const Node* palm = step->hand->hand;
        // The height is read after the hand has come in, as the measure for sinking and for rising
        // again.
        const float raised = palm->Position().y;
        // The second take starts where the first one ended: at (4, -1) if the prop was given back,
        // otherwise at (0, 2). That is why the press asks the prop for its position.
        for (int take = 0; take < 2; ++take) {
            SCOPED_TRACE(take);
            reports.Clear();
            PressAt(step->obj->Position());
            EXPECT_THAT(step->obj->LocalScale(), IsAt(1.2f, 1.2f));
            MoveTo({0, 2});
            RunFor(1);
            EXPECT_LT(palm->Position().y, raised - 2);
            Release();
            // The held size ends with the release itself, before any time has run.
            EXPECT_THAT(step->obj->LocalScale(), IsAt(1, 1));
            RunFor(1);
            EXPECT_THAT(InputManager::Instance()->Touchables(), testing::Not(testing::IsEmpty()));
            if (givesBack) {
                EXPECT_THAT(step->obj->Position(), IsAt(4, -1));
                EXPECT_NEAR(palm->Position().y, raised, 0.01f);
                // Being taken back adds object_put; a prop that stays where it was left makes no
                // sound on release.
                EXPECT_THAT(Sounds(), ElementsAre("object_select", "object_put"));
            } else {
                EXPECT_THAT(step->obj->Position(), IsAt(0, 2));
                EXPECT_THAT(Sounds(), ElementsAre("object_select"));
            }
        }
    }
}

TEST_F(GesturesTest, ATouchAreaLiesOnItsPictureWhereverThePivotIs) {
    // A bottle stands on its pivot, at the foot of its picture.
    SpriteRenderer* bottle = AddPicture(nullptr, "walk/park/bottle", {1, -1});
    UserInput* input = MakeDraggable(bottle->GetNode(), {1.4f, 1.6f});
    const Rect picture = bottle->Bounds();
    // Makes the two checks below tell something. An area 1.6 high round the pivot would reach down
    // to -1.8 and cover the point at -1.6; round a centre above -0.5 it ends above -1.3.
    ASSERT_GT(picture.Center().y, -0.5f);
    EXPECT_TRUE(input->TouchCollider()->OverlapPoint(picture.Center()));
    EXPECT_FALSE(input->TouchCollider()->OverlapPoint({1, -1.6f})) << "the hand below it";
    // Without a picture the area lies at the given offset from its node, here the origin.
    EXPECT_EQ(MakeTappable(Node::Create("area"), Vec2(1), {0.5f, 0})->TouchCollider()->Bounds().Center(),
              Vec2(0.5f, 0));
}

TEST_F(GesturesTest, ASwipeCountsOnlyDistanceInItsDirection) {
    struct Case {
        Swipe swipe;
        Vec2 move;
        bool done;
    };
    // Up by 0.4 ignores three units sideways and fails at 0.39. Left by 1 is not met by two units
    // to the right. Sideways by 2 takes either direction, so -2.1 is enough and 1.9 is not.
    Case cases[] = {
        {Swipe::Up(0.4f), {3, 0.39f}, false},   {Swipe::Up(0.4f), {0, 0.41f}, true},
        {Swipe::Left(1), {2, 0}, false},        {Swipe::Sideways(2), {-2.1f, 0}, true},
        {Swipe::Sideways(2), {1.9f, 0}, false},
    };
    for (Case& c : cases) {
        PressAt({1, 1});
        // The swipe is measured from where the finger is now, so Begin comes after the press and
        // before the move.
        c.swipe.Begin();
        MoveTo(Vec2(1, 1) + c.move);
        EXPECT_EQ(c.swipe.IsDone(), c.done) << c.move.x << ", " << c.move.y;
        Release();
    }
}

TEST_F(GesturesTest, ACrankFollowsAClockwiseFingerThatStaysNear) {
    Node* hub = Node::Create("hub");
    const Node* handle = hub->AddChild("handle", {1, 0});
    Crank crank;
    const auto turnTo = [&](float degrees) {
        // The finger runs at twice the handle's distance from the hub, so it is the angle that has
        // to match.
        MoveTo(2.f * Direction(degrees));
        return crank.Turn(hub, handle);
    };
    EXPECT_FALSE(turnTo(20));
    // The handle is still at 0 degrees, as the step to 20 went the wrong way and was refused. 41
    // degrees ahead is too far from it, while the steps of 35 below are followed.
    EXPECT_FALSE(turnTo(-41));
    for (int degrees = 35; degrees < 1440; degrees += 35) EXPECT_TRUE(turnTo(static_cast<float>(-degrees)));
    EXPECT_FALSE(crank.IsDone());
    // The loop ends at 1435 degrees, just short of four turns, or 1440. This last step of 35
    // passes them, and the progress still stops at 1.
    turnTo(-1470);
    EXPECT_TRUE(crank.IsDone());
    EXPECT_EQ(crank.Progress(), 1);
}

TEST_F(GesturesTest, AWindingCrankCountsStepsFromTheFingersLastPlaceInItsOwnWay) {
    using enum Crank::Step;
    for (const auto& [way, back, afterSlip] : {std::tuple{Crank::Way::Clockwise, Crank::Back::Holds, 60.f},
                                               {Crank::Way::CounterClockwise, Crank::Back::Holds, 60.f},
                                               {Crank::Way::CounterClockwise, Crank::Back::Unwinds, 40.f}}) {
        SCOPED_TRACE(static_cast<int>(way) * 2 + static_cast<int>(back));
        // Clockwise angles are negative, so one list of degrees can be mirrored for both ways.
        const float sign = way == Crank::Way::Clockwise ? -1 : 1;
        Node* hub = Node::Create("hub", nullptr, {1, -1});
        Crank crank(90, way, back);
        const auto windTo = [&](float degrees) {
            MoveTo(Vec2(1, -1) + 2.f * Direction(sign * degrees));
            return crank.Wind(hub);
        };
        MoveTo(Vec2(1, 1));
        crank.Grip();
        // The place counts for nothing itself, yet the next step is measured from it: 0 to 30 is
        // 30 forward.
        EXPECT_EQ(windTo(0), Ignored);
        EXPECT_EQ(windTo(30), Forward);
        EXPECT_EQ(windTo(10), WrongWay);
        // A jump of 50 degrees from 10 is ignored but moves the last place to 60, so 90 adds 30.
        // Holds then has 30 + 30 = 60, and Unwinds, which lost 20 on the way back, 30 - 20 + 30 =
        // 40.
        EXPECT_EQ(windTo(60), Ignored);
        EXPECT_EQ(windTo(90), Forward);
        EXPECT_NEAR(crank.Progress(), afterSlip / 90, 1e-4);
        EXPECT_NEAR(hub->Rotation(), sign * afterSlip, 1e-3);
        // Three more steps of 30 would pass the goal of 90 in each case, and the rotation must
        // stop there.
        for (const float degrees : {120.f, 150.f, 180.f}) windTo(degrees);
        EXPECT_TRUE(crank.IsDone());
        EXPECT_EQ(crank.Progress(), 1);
        EXPECT_NEAR(crank.Rotation(), sign * 90, 1e-3);
    }
}

}  // namespace

TEST_F(GesturesTest, APressStopsTheGuideAndTheReleaseStartsItAgainWhileTheStepWaits) {
    TapStep* step = nullptr;
    StageWithCamera([&] {
        step = Node::Create("step")->Add<TapStep>();
        SetUserTouch(WireTouch(MakeTappable(step->GetNode(), Vec2(1)), step)->GetNode(), true);
    });
    // No stage manager runs here, so the test starts the step itself.
    step->Init(0, {});
    EXPECT_TRUE(step->IsGuiding());
    EXPECT_TRUE(step->first);

    PressAt(Vec2(0));
    RunFor(0.1f);
    EXPECT_FALSE(step->IsGuiding());
    EXPECT_FALSE(step->first);
    Release();
    RunFor(0.1f);
    EXPECT_TRUE(step->IsGuiding()) << "it still waits for a tap";

    PressAt(Vec2(0));
    RunFor(0.1f);
    Release();
    RunFor(0.1f);
    EXPECT_EQ(step->taps, 2);
    EXPECT_FALSE(step->IsGuiding()) << "it takes no more taps";
    EXPECT_THAT(step->firstOnPress, ElementsAre(true, false)) << "the first press's handler still knows it";
}
