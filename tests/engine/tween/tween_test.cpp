/*
 * Runs tweens and sequences on a node through simulated frames, 60 to the second, and checks
 * values and callbacks at chosen moments. Callbacks made by Note append to one list, so a single
 * comparison covers both which of them ran and in what order. Most expected numbers follow from
 * durations, delays and loop counts, and are sampled away from the moments at which something
 * changes.
 */
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    // Returns an action instead of running it; the text is copied into the action, which may run
    // many frames later.
    Action Note(std::string text) {
        return Bind([this, text] { notes.push_back(text); });
    }
    float X() const { return node->Position().x; }

    Ref<Node> node = Node::Create("node");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, LoopsEndExactlyWhereTheirKindSays) {
    // From 0.1 to 0.7 in four loops: Restart ends on the target, Yoyo is back at its start after
    // an even number, and Incremental adds 0.6 each time, 0.1 + 4 * 0.6 = 2.5.
    for (const auto& [type, end] :
         {std::pair{LoopType::Restart, 0.7f}, {LoopType::Yoyo, 0.1f}, {LoopType::Incremental, 2.5f}}) {
        node->SetX(0.1f);
        const Tween tween = Tweens::MoveX(node, 0.7f, 0.25f).SetEase(Ease::InOutBack).SetLoops(4, type);
        // Four loops of 0.25 s make 60 frames, so the tween must still be active after 59 and done
        // after one more.
        Step(59);
        EXPECT_TRUE(tween.IsActive());
        Step();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(X(), end);
    }
}

TEST_F(TweenTest, FromAppliesAtOnceAndRelativeCountsFromTheStart) {
    // From swaps the ends: x jumps to 5 before the delay has passed and then runs back to 0.
    Tweens::MoveX(node, 5, 1).From().SetDelay(1);
    EXPECT_EQ(X(), 5);
    Tweens::MoveY(node, 2, 1).SetRelative().SetDelay(0.5f);
    // Moves the node during the delay. The relative tween takes its start when the delay is over,
    // so it ends at 10 + 2.
    node->SetY(10);
    RunFor(2);
    EXPECT_EQ(node->Position(), Vec2(0, 12));
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
    Tweens::Rotate(node, 350, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // The short way from 0 to 350 is 10 degrees back, so half way is -5; DeltaAngle accepts that
    // as 355 too.
    EXPECT_NEAR(DeltaAngle(0, node->Rotation()), -5, 0.01);
    RunFor(0.5f);
    Tweens::Rotate(node, 710, 1, Tweens::Turn::Direct).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Direct keeps the full turn: half way from 350 to 710 is 530.
    EXPECT_NEAR(node->Rotation(), 530, 0.01);
}

TEST_F(TweenTest, ACurveMayEndWhereItBegan) {
    Tweens::MoveX(node, 3, 1).SetEase(Curve{{0, 0}, {0.5f, 1}, {1, 0}});
    RunFor(0.5f);
    EXPECT_NEAR(X(), 3, 0.01);
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ZeroLengthTweensFireNextUpdateInOrderAndTheLaterWins) {
    Tweens::MoveX(node, 1, 0).OnComplete(Note("first"));
    Tweens::Delay(0, Note("second"));
    Tweens::MoveX(node, 2, 0).OnComplete(Note("third"));
    // Even a tween without length waits for the next update, so callbacks do not run inside the
    // call that creates it.
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, ASequenceRepeatsItsDelayWithoutDriftingAndRewindsSilently) {
    // One round lasts 0.17 + 2 * 0.11 + 0.11 = 0.5 s. The parts are no whole number of frames, so
    // time left over in a frame has to be carried on or the rounds would drift.
    const Tween guide = Sequence(this)
                            .AppendCallback(Note("begin"))
                            .Append(Tweens::Scale(node, 2, 0.11f).SetLoops(2, LoopType::Yoyo))
                            .Append(Tweens::MoveX(node, 1, 0.11f).OnComplete(Note("end")))
                            .SetDelay(0.17f)
                            .SetLoops(kForever);
    RunFor(50.1f);
    // 50.1 s are 100 rounds with two notes each, plus 0.1 s of the next delay, in which nothing is
    // noted yet.
    EXPECT_EQ(notes.size(), 200);
    RunFor(0.15f);
    // Now 0.25 s into the round: the delay is over, "begin" has been noted as number 201, and the
    // scale is on its way up.
    EXPECT_GT(node->LocalScale().x, 1);
    guide.RewindAndKill();
    RunFor(1);
    EXPECT_EQ(node->LocalScale(), Vec2(1));
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes.size(), 201);
}

TEST_F(TweenTest, ASequenceOfOneCallbackIsARepeatingTimer) {
    // Ticks fall at 1, 2 and 3 s, so two are heard by 2.5 s and no fourth follows.
    Sequence(this).AppendCallback(Note("tick")).SetDelay(1).SetLoops(3);
    RunFor(2.5f);
    EXPECT_EQ(notes.size(), 2);
    RunFor(5);
    EXPECT_EQ(notes.size(), 3);
}

TEST_F(TweenTest, AYoyoSequencePlaysBackwardsAndCallsBackOnEachWayOut) {
    Sequence(this)
        .AppendCallback(Note("out"))
        .Append(Tweens::MoveX(node, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(node, 3, 1).SetEase(Ease::Linear))
        .SetLoops(kForever, LoopType::Yoyo);
    RunFor(0.5f);
    // Each way takes 2 s. The samples at 1.5, 2.5, 3.5, 4.5 and 5.5 s match forward times 1.5,
    // 1.5, 0.5, 0.5 and 1.5.
    for (const float expected : {2.f, 2.f, 0.5f, 0.5f, 2.f}) {
        RunFor(1);
        EXPECT_NEAR(X(), expected, 0.001);
    }
    // Noted at 0 s and at 4 s, as the second way out begins; arriving there backwards adds no note
    // of its own.
    EXPECT_THAT(notes, ElementsAre("out", "out"));
}

TEST_F(TweenTest, KilledAndOrphanedTweensNeverComplete) {
    // Due in the same frame as the next tween but created earlier, so it runs first and must stop
    // the other one.
    Tweens::Delay(0.1f, [] { Tweens::KillAllExcept(7); });
    Tweens::Delay(0.1f, Note("killed in the same frame"));
    Tweens::Delay(1, Note("spared")).SetId(7);
    // Its id spares it from the kill, but its node is destroyed below, which ends it without
    // completion.
    Tweens::MoveX(node, 1, 1).SetId(7).OnComplete(Note("orphan"));
    node->Destroy();
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("spared"));
}

TEST_F(TweenTest, PausingATargetHoldsItsTweensAndSequencesButNotLaterOnes) {
    const Ref<Node> other = Node::Create("other");
    Tweens::MoveX(node, 1, 1).SetEase(Ease::Linear).OnComplete(Note("moved"));
    // Owned by the fixture, not the node; pausing the node holds it all the same through the
    // scaling tween within.
    Sequence(this)
        .AppendInterval(0.5f)
        .Append(Tweens::ScaleX(node, 3, 1).SetEase(Ease::Linear))
        .AppendCallback(Note("scaled"));
    Tweens::MoveX(other, 1, 1).SetEase(Ease::Linear).OnComplete(Note("other"));
    const Tween doomed = Tweens::MoveY(node, 1, 5).OnComplete(Note("killed"));
    RunFor(0.75f);
    Tweens::Pause(node);
    Tweens::MoveY(node, -1, 0.5f).OnComplete(Note("later"));
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("other", "later"));
    EXPECT_NEAR(X(), 0.75f, 0.001);
    // After 0.75 s the interval of 0.5 s is over and the scaling a quarter done: 1 + 2 * 0.25 =
    // 1.5.
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 0.001);
    EXPECT_TRUE(doomed.IsActive());

    // Killed before the resume, so that "killed" can appear in no later frame.
    doomed.Kill();
    Tweens::Resume(node);
    RunFor(0.25f);
    EXPECT_EQ(X(), 1);
    RunFor(0.75f);
    EXPECT_EQ(node->LocalScale().x, 3);
    EXPECT_THAT(notes, ElementsAre("other", "later", "moved", "scaled"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tweens::Delay(1, Note("scaled"));
    Tweens::Delay(1, Note("unscaled")).SetUnscaled();
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
}

}  // namespace
