/*
 * Drives the diaper change with simulated touches and checks its three steps: taking off the dirty
 * diaper, wiping the baby, and strapping on a new diaper. DiaperTest enters the scene, and Reach
 * plays on to one step and returns it, so that a test can read that step's nodes and aim its
 * touches at them. Results are read from the running step, from the reports of sounds, steps and
 * analytics, and from the points. Whole visits run in DiaperVisit, and DiaperSlowHand repeats the
 * wiping with pointers that report at different paces.
 */
#include "activities/diaper/diaper_diaper.h"
#include "activities/diaper/diaper_new_diaper.h"
#include "activities/diaper/diaper_tissue.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"
#include "support/visit.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class DiaperTest : public ActivityTest {
protected:
    void Enter() { EnterActivity(SceneOf(GameId::Diaper)); }

    /// Plays until that step waits for its first touch.
    template <class Step>
    Step* Reach() {
        // Each call enters the scene anew, so the returned step is the one to use from here on.
        Enter();
        return PlayOnTo<Step>("", 1);
    }
};

class DiaperVisit : public DiaperTest, public testing::WithParamInterface<Visit> {};

TEST_P(DiaperVisit, EndsInThePlayRoomWithOnePoint) {
    const Visit& visit = GetParam();
    visit.ApplyTo(options);
    Enter();
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_THAT(reports.Values("step", "name"),
                ElementsAre("DiaperDiaper", "DiaperTissue", "DiaperNewDiaper"));
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_diaper_" + visit.Name()));
    // ElementsAre also fixes the order: the baby's own sound comes before the effect, and each is
    // heard once.
    EXPECT_THAT(SoundsWith("_fresh"),
                ElementsAre("diaper_0_" + visit.Name() + "_fresh", "diaper_effect_fresh"));
    EXPECT_THAT(SoundsWith("narr_"),
                testing::IsSupersetOf({"narr_babysitter_17", "narr_babysitter_30_diaper"}));
    // The clumsy route is expected to sound this twice, the clean one once.
    EXPECT_EQ(SoundsWith("box_select").size(), visit.route == "clumsy" ? 2 : 1);
    EXPECT_EQ(Points(), 1);
}

// Both routes are played, and the sized windows alternate between a wide 2340 by 1080 and a
// narrower 1024 by 768.
INSTANTIATE_TEST_SUITE_P(, DiaperVisit,
                         testing::Values(Visit{-1, "clean"}, Visit{0, "clumsy", 2340, 1080},
                                         Visit{1, "clumsy", 1024, 768}, Visit{2, "clean", 2340, 1080},
                                         Visit{3, "clean", 1024, 768}),
                         VisitName());

TEST_F(DiaperTest, MashingStrandsNobodyInAnyStep) {
    for (const std::string step : {"DiaperDiaper", "DiaperTissue", "DiaperNewDiaper"}) {
        SCOPED_TRACE(step);
        // A new seed for each round keeps the three rounds from sharing one sequence of random
        // touches.
        ++options.seed;
        Enter();
        driver->PlayUntil([&] { return RunningStepName() == step; });
        // Up to twelve bursts of five seconds; the loop stops sooner if the mashing itself
        // finishes or leaves the scene.
        for (int seconds = 0; seconds < 60 && Scene() == SceneOf(GameId::Diaper); seconds += 5)
            driver->Monkey(5);
        // If the scene is still open, ordinary play must be able to finish it from whatever state
        // the mashing left.
        if (Scene() == SceneOf(GameId::Diaper)) driver->Play();
        EXPECT_THAT(reports.Values("scene", "name"), Contains("05.Lobby"));
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        // Without this, the lobby entered in one round would satisfy the check of the next.
        reports.Clear();
    }
}

TEST_F(DiaperTest, LeavingEarlyEarnsNothing) {
    Reach<DiaperTissue>();
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(Points(), 0);
}

TEST_F(DiaperTest, AWaitingBabyFussesInTwoWaysUntilItIsHelped) {
    const auto* step = Reach<DiaperDiaper>();
    float largest = 0;
    // The scale is sampled on every frame of one second, because a pulse could be missed by
    // looking only at its end.
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        driver->Step();
        largest = std::max(largest, step->input->GetNode()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the diaper pulses as soon as it can be taken off";
    driver->Wait(35);
    EXPECT_THAT(SoundsWith("cry"), ElementsAre("diaper_0_tumo_cry_02", "diaper_0_tumo_cry_01",
                                               "diaper_0_tumo_cry_01", "diaper_0_tumo_cry_02"));
    // And the dirty diaper itself shows where to touch, every few seconds.
    EXPECT_GE(std::ranges::count(SoundsWith("object_guide"), "object_guide"), 4);
    // The diaper is held and not released, so the twenty silent seconds below are spent with the
    // finger still on it.
    Press(step->input->GetNode()->Position());
    reports.Clear();
    driver->Wait(20);
    EXPECT_THAT(SoundsWith("cry"), testing::IsEmpty());
}

TEST_F(DiaperTest, TheLidSoundsOnlyWhenItMoves) {
    const auto* step = Reach<DiaperDiaper>();
    Press(step->input->GetNode()->Position());
    MoveTo(step->trash->obj->Position(), 1);
    // Moving on to a point away from the can closes the lid; over both moves it sounds once for
    // opening and once for closing.
    MoveTo({2, 0}, 1);
    EXPECT_THAT(SoundsWith("trashcan"), ElementsAre("diaper_1_trashcan_open", "diaper_1_trashcan_close"));
}

TEST_F(DiaperTest, TheCanTakesWhatIsDroppedOnItsPictureAndNothingBeyond) {
    const auto* step = Reach<DiaperDiaper>();
    const Node* diaper = step->input->GetNode();
    const Node* can = step->trash->sk->GetNode();
    const Rect local = step->trash->sk->LocalBounds();
    const Vec2 middle = can->ToWorld(local.Center());
    const Vec2 half = local.Size() * 0.5f;
    // The carried diaper is kept in view, so the can's left, at the screen's edge, needs no case.
    const Vec2 aside(3, 1);

    struct Case {
        // With a picture 2 units wide, half.x is 1, so 0.5 lies midway between middle and edge,
        // while 1.6 lies 0.6 beyond the edge.
        Vec2 at;  // from the can's middle, in halves of its picture
        bool taken;
    };
    for (const auto& [at, taken] : std::initializer_list<Case>{{{0, 0}, true},
                                                               {{-0.5f, -0.5f}, true},
                                                               {{0.5f, -0.5f}, true},
                                                               {{-0.5f, 0.5f}, true},
                                                               {{0.5f, 0.5f}, true},
                                                               {{-1.6f, 1.6f}, false},
                                                               {{0, 1.6f}, false},
                                                               {{1.6f, 0}, false}}) {
        const Vec2 point = middle + at * half;
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        Press(diaper->Position());
        MoveTo(point);
        // Lid and drop test are compared at the same point, so what the child sees cannot disagree
        // with what a release would do.
        EXPECT_EQ(step->trash->sk->AnimationName() == "open", taken) << "the lid shows what a drop would do";
        EXPECT_EQ(step->trash->IsUnder(diaper), taken);
        // The release happens away from the can in every case; a release over it would end the
        // step and leave nothing to press for the next case.
        MoveTo(aside);
        driver->Release();
        driver->Wait(0.5f);
    }
    // Only now is the diaper let go over the can, off its middle, which must lead to the next
    // step.
    Press(diaper->Position());
    MoveTo(middle + Vec2(-0.5f, 0.5f) * half);
    driver->Release();
    driver->Wait(2);
    EXPECT_EQ(RunningStepName(), "DiaperTissue");
}

TEST_F(DiaperTest, OnlyThreeSecondsOfMovingWipeTheBabyClean) {
    const auto* step = Reach<DiaperTissue>();
    const Vec2 bottom = step->target->Center();
    Press(step->input->GetNode()->Position());
    MoveTo(bottom, 0);
    driver->Wait(10);
    // The ten seconds at rest count for nothing but the first drag after them, which may stand for a quarter
    // of a second at most, as a drag does in a window that draws slowly.
    MoveTo(bottom + Vec2(1, 0), 2.7f);
    // At most 0.25 + 2.7 = 2.95 seconds have counted, just short of three.
    EXPECT_FALSE(step->IsCrumpled());
    MoveTo(bottom, 0.3f);
    // The last 0.3 seconds bring the movement to at least 2.7 + 0.3 = 3 seconds.
    EXPECT_TRUE(step->IsCrumpled());
    driver->Release();
    driver->Wait(10);
    EXPECT_EQ(RunningStepName(), "DiaperTissue") << "the last tissue has not been thrown away";
}

/// The wiping by a hand whose pointer reports every `GetParam()` frames.
class DiaperSlowHand : public DiaperTest, public testing::WithParamInterface<int> {};

TEST_P(DiaperSlowHand, ThreeSecondsOfWipingCleanTheBabyAtAnyPaceOfThePointer) {
    const auto* step = Reach<DiaperTissue>();
    const Vec2 bottom = step->target->Center();
    Press(step->input->GetNode()->Position());
    MoveTo(bottom, 0);
    // The two scrubs bracket the three seconds: 2.8 is too little and 2.8 + 0.3 = 3.1 is enough,
    // whatever the pace.
    Scrub(bottom, 2.8f, GetParam());
    EXPECT_FALSE(step->IsCrumpled());
    Scrub(bottom, 0.3f, GetParam());
    EXPECT_TRUE(step->IsCrumpled());
}

INSTANTIATE_TEST_SUITE_P(, DiaperSlowHand, PointerPaces(), PointerPaceName);

TEST_F(DiaperTest, ThePointIsEarnedAsTheSecondStrapSticks) {
    const DiaperPopup* popup = Reach<DiaperNewDiaper>()->popup;
    // The popup is not necessarily active when its step begins, so the straps are pressed only
    // after it is, and a second later.
    driver->PlayUntil([popup] { return popup->IsActiveAndEnabled(); });
    driver->Wait(1);
    // The points are read right after the release, with no wait, so a point given only at the end
    // of the step would fail the test.
    const auto swipe = [&](DiaperPopup::Strap strap, float by) {
        Press(popup->target[strap]->Position());
        MoveTo(popup->target[strap]->Position() + Vec2(by, 0));
        driver->Release();
        return Points();
    };
    // A repeated left strap does not stand for the right one, and the right strap sticks only when
    // pulled towards negative x.
    EXPECT_EQ(swipe(DiaperPopup::kLeft, 1), 0);
    EXPECT_EQ(swipe(DiaperPopup::kLeft, 1), 0);
    EXPECT_EQ(swipe(DiaperPopup::kRight, 1), 0);
    EXPECT_EQ(swipe(DiaperPopup::kRight, -1), 1);
}

}  // namespace
