/*
 * Checks a playing skeleton: its queue and callbacks, events, seeking, skins, fades, and the nodes
 * that follow or drive its bones. The fixture registers a small crane rig and adds one skeleton,
 * whose events and callbacks land in a shared list of words in the order they occur. Tests start
 * animations, run time forward, then compare that list and the bone positions. The height of the
 * hook tells how far the lift animation has come.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/skeleton/rig_library.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hundred rig units make one world unit, so the hook rests at (1, 0) and the tip at (2, 0). Lift
// raises the hook evenly by 2 in one second: its height is twice the time played. Its mix of 0
// makes it start without a fade.
constexpr std::string_view kCrane = R"(
skins = ["tumo", "dano"]
[parts]
base = { show = "skull", pictures = ["hair"] }
hook = { parent = "base", x = 100 }
tip = { parent = "hook", x = 100 }
[animations.idle]
length = 0.5
[animations.lift]
mix = 0
hook.y = "0: 0, 1: 200 linear"
base.show = "0.5: nose"
events = { start = 0, stop = [0.31, 0.32] }
[animations.sway]
base.rot = 90
)";

class SkeletonTest : public WorldTest {
protected:
    SkeletonTest() {
        Use<RigLibrary>().Add("cast/crane", kCrane);
        crane = AddSkeleton(nullptr, "cast/crane");
        // Added before any listener of a test, so an event is recorded before a test's own
        // listener reacts to it.
        crane->onEvent.Add(Bind([this](const std::string& name) { heard.push_back(name); }));
    }

    Action Note(const std::string& word) {
        return Bind([this, word] { heard.push_back(word); });
    }
    float HookHeight() const { return crane->BonePosition("hook").y; }

    Ref<Skeleton> crane;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PlaysItsQueueInTurnAndCompletesEveryLoop) {
    crane->Play("lift", false, Note("lifted"));
    // The third argument runs at every completed loop, the fourth when the queued animation
    // begins. Lift ends at 1 second, leaving room for two laps of 0.5. The report below names idle
    // once, not once per lap.
    crane->Queue("idle", true, Note("lap"), Note("idling"));
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("start", "stop", "stop", "lifted", "idling", "lap", "lap"));
    EXPECT_THAT(reports.Values("animation", "name"), ElementsAre("lift", "idle"));
}

TEST_F(SkeletonTest, AFinishedAnimationStaysCurrentAndAReplacedOneNeverCompletes) {
    crane->Play("idle", false, Note("replaced"));
    crane->Queue("idle", false, Note("dropped"));
    // Playing the same name again still counts as a replacement: it drops the running animation
    // and the queue, and neither of their callbacks is called.
    crane->Play("idle", false, Note("done"));
    RunFor(2);
    EXPECT_EQ(crane->AnimationName(), "idle");

    crane->Play("idle", true, Note("cleared"));
    crane->ClearTrack();
    RunFor(1);
    EXPECT_EQ(crane->AnimationName(), "");
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(SkeletonTest, AnEventCanHaltTheAnimationOnItself) {
    crane->onEvent.Add(
        Bind([this](const std::string& name) { crane->SetTimeScale(name == "stop" ? 0 : 3); }));
    crane->Play("lift");
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("start", "stop"));
    // The animation stops at the event's own time, 0.31, not at the end of the step: 2 * 0.31 =
    // 0.62. The second stop at 0.32 is never reached.
    EXPECT_NEAR(HookHeight(), 0.62f, 1e-4);
}

TEST_F(SkeletonTest, ScrubbingRaisesEachEventOnceAndCompletesOnlyWhenResumed) {
    for (float ratio : {0.2f, 0.5f, 0.6f, 1.f}) {
        crane->Seek("lift", ratio);
        // Seek holds the animation where it is put: two steps leave the height unchanged.
        Step(2);
        EXPECT_NEAR(HookHeight(), 2 * ratio, 1e-4);
    }
    // Seeking to the end did not complete the animation, so a callback set now is still in time.
    // It is called in the first step after the time scale is restored.
    crane->OnComplete(Note("done"));
    crane->SetTimeScale(1);
    Step();
    EXPECT_THAT(heard, ElementsAre("start", "stop", "stop", "done"));
}

TEST_F(SkeletonTest, CallbacksMayReplaceTheAnimationOrDestroyTheSkeleton) {
    crane->onEvent.Add(Bind([this](const std::string& name) {
        if (name != "stop") return;
        crane->SetSkin("dano");
        // Replaces lift from within its own event. The second stop and the completion of lift are
        // then dropped, and the first lap of idle destroys the skeleton from its callback.
        crane->Play("idle", true, Bind([this] { crane->GetNode()->Destroy(); }));
    }));
    crane->Play("lift", true, Note("never"));
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("start", "stop"));
    EXPECT_FALSE(crane);
}

TEST_F(SkeletonTest, WhatCodeSetsOutlastsAnimationsButNotAChangeOfSkin) {
    crane->SetAttachment("base", "hair");
    crane->FindBone("base")->scale = Vec2(2);
    crane->Play("lift");
    RunFor(1);
    EXPECT_EQ(crane->AttachmentName("base"), "hair");
    // The doubled scale of the base carries over to its child: 2 * 2 = 4. The hair likewise holds
    // although lift shows the nose from 0.5 on.
    EXPECT_NEAR(HookHeight(), 4, 1e-3);

    // What the animation shows, not what code set.
    crane->SetSkin("dano");
    EXPECT_EQ(crane->AttachmentName("base"), "nose");
    EXPECT_NEAR(HookHeight(), 2, 1e-3);

    // The animation plays on in the new skin, and its loops go on completing.
    crane->Play("idle", true, Note("loop"));
    RunFor(0.2f);
    crane->SetSkin("tumo");
    EXPECT_EQ(crane->AnimationName(), "idle");
    RunFor(0.5f);
    EXPECT_THAT(heard, testing::Contains("loop"));
}

TEST_F(SkeletonTest, FadesBetweenAnimationsCarriesFollowersAndRestsWhileInactive) {
    Node* load = Node::Create("load");
    crane->Follow("hook", load);
    crane->Play("lift");
    RunFor(0.5f);
    crane->GetNode()->SetActive(false);
    RunFor(1);
    crane->GetNode()->SetActive(true);
    crane->Play("idle");
    // Lift stood at 0.5 seconds when the node was switched off, and the second spent inactive did
    // not count. The fade to idle therefore sets out from height 1.
    EXPECT_NEAR(HookHeight(), 1, 1e-3);
    RunFor(0.1f);
    // The tolerance is wide because the hook is in mid-fade here; 0.2 seconds later the fade must
    // be over.
    EXPECT_NEAR(load->Position().y, 0.45f, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(load->Position(), Vec2(1, 0));
}

TEST_F(SkeletonTest, FollowersTakeTheChannelsTheyAreGivenAndDriversOverrideTheAnimation) {
    Node* hook = Node::Create("hook");
    Node* load = Node::Create("load");
    // Naming only the rotation leaves the position at its default, which is to follow, so this
    // node takes both.
    crane->Follow("hook", hook, {.rotation = true});
    crane->Follow("hook", load);
    crane->Play("sway");
    RunFor(1);
    EXPECT_NEAR(hook->Position().x, 0, 1e-4);
    // Sway turns the base by 90 degrees, which swings the hook from (1, 0) to (0, 1).
    EXPECT_NEAR(hook->Position().y, 1, 1e-4);
    EXPECT_NEAR(hook->Rotation(), 90, 1e-3);
    EXPECT_NEAR(load->Position().y, 1, 1e-4);
    EXPECT_EQ(load->Rotation(), 0);

    crane->SetFollowing(hook, {.position = false, .rotation = true});
    // With position no longer followed, the node must keep this place while its rotation still
    // comes from the bone.
    hook->SetPosition({5, 5});
    Node* driver = Node::Create("driver");
    driver->SetPosition({3, 2});
    driver->SetRotation(-90);
    crane->Drive("hook", driver);
    Step();
    EXPECT_EQ(hook->Position(), Vec2(5, 5));
    EXPECT_NEAR(hook->Rotation(), -90, 1e-3);
    EXPECT_NEAR(load->Position().x, 3, 1e-4);
    const Vec2 tip = crane->BonePosition("tip");
    EXPECT_NEAR(tip.x, 3, 1e-4);
    // The tip lies one unit along the hook. Turned by -90 that points down, so it ends at (3, 2 -
    // 1).
    EXPECT_NEAR(tip.y, 1, 1e-4);

    driver->Destroy();
    Step();
    // With the driver gone the bone returns to the animation, and the tip stands two units
    // straight up from the base.
    EXPECT_NEAR(crane->BonePosition("tip").y, 2, 1e-4);
    EXPECT_NEAR(crane->BoneRotation("tip"), 90, 1e-3);
}

TEST_F(SkeletonTest, ReportsWhatTheRigLacksWithoutStrandingTheCaller) {
    EXPECT_THAT(reports.Problems(), IsEmpty());
    crane->SetSkin("green");
    crane->SetAttachment("cab", "hair");
    crane->SetAttachment("base", "flag");
    // An unknown animation still completes, and just once although a loop was asked for, so a
    // caller waiting on the callback can go on.
    crane->Play("dance", true, Note("done"));
    // Even a rig that does not exist yields a skeleton that can be called.
    AddSkeleton(nullptr, "cast/none")->Play("idle");
    Step(3);
    // One entry per call in the order made, except for the last line, which lacks both its rig and
    // its animation.
    EXPECT_THAT(reports.Values("missing", "kind"),
                ElementsAre("skin", "slot", "attachment", "animation", "rig", "animation"));
    EXPECT_THAT(heard, ElementsAre("done"));
}

}  // namespace
