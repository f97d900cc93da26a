/*
 * Plays the hide chase, in which a held finger hides the baby and stops the room, and letting go
 * sets the crawl going again. The parameterised visits play whole routes until the lobby is back
 * and check sounds, the saved lesson flag and points. Most other tests use Reach to run on to a
 * chosen moment, then take over the finger and at times shift hiding places, puddles or Vovud
 * herself to set up a case. The loops here that wait for a state have a frame limit, so a stuck
 * chase fails instead of hanging.
 */
#include "activities/hide/hide_stage02.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"
#include "support/visit.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

// Enter stores the finished lesson under this key through TendraGameData, and the tests read it
// back through Preferences.
constexpr const char* kLessonKey = "HideStage02";
/// Clear of the back button; the whole screen takes the hold.
constexpr Vec2 kAnywhere{2.5f, -0.5f};

class HideTest : public ActivityTest {
protected:
    void Enter(bool lessonDone) {
        EnterActivity(SceneOf(GameId::Hide), true, [lessonDone] {
            if (lessonDone) TendraGameData::Instance()->SetTutorial(kLessonKey, 1);
        });
    }

    /// Plays on until the chase holds `ready`, and returns the chase.
    HideStage02* Reach(bool lessonDone, const std::function<bool(const HideStage02&)>& ready) {
        // The running life cycle need not be the chase yet, so the cast gives null until it is,
        // and ready is asked only of a real chase. The pointer is borrowed from the game.
        Enter(lessonDone);
        HideStage02* chase = nullptr;
        driver->PlayUntil([&] {
            chase = dynamic_cast<HideStage02*>(BaseLifeCycle::Running());
            return chase && ready(*chase);
        });
        // Reports made on the way are dropped, so a later check of reports sees only what happened
        // after this moment.
        reports.Clear();
        return chase;
    }

    // This overload hides the base class's Press, so the call has to name ActivityTest to reach
    // the one that takes a position.
    void Press() { ActivityTest::Press(kAnywhere); }

    /// Lets the game run, untouched, until `done` holds.
    void StepUntil(const std::function<bool()>& done) {
        // Gives up after 1200 frames. A failed ASSERT here leaves only this helper, so the calling
        // test still runs on after the failure is recorded.
        for (int frame = 0; frame < 1200 && !done(); ++frame) driver->Step();
        ASSERT_TRUE(done());
    }

    /// Brings that hiding place to stand over the baby.
    static void CoverTheBaby(HideStage02& chase, int place) {
        // The whole row of hiding places is shifted, which keeps their spacing. With the baby at
        // -2 and the place at 5, the row moves by -7.
        const float baby = chase.BabyNode()->GetInChildren<BoxCollider>()->Center().x;
        const float x = chase.objs.at(place)->Get<BoxCollider>()->Center().x;
        chase.objParent->SetPosition(chase.objParent->Position() + Vec2(baby - x, 0));
    }
};

// Adds to a visit whether the lesson was passed before; by default it was not, so the lesson is
// played.
struct HideCase : Visit {
    bool lessonDone = false;
};

class HideVisit : public HideTest, public testing::WithParamInterface<HideCase> {};

TEST_P(HideVisit, CrawlsToTheBlanketPastTwelveSweepsAndEarnsOnePoint) {
    const HideCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter(visit.lessonDone);
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_hide_" + visit.Name()));
    EXPECT_EQ(TimesHeard("hide_0_" + visit.Name() + "_cut"), 1);
    EXPECT_EQ(TimesHeard("narr_babysitter_33"), 1);
    EXPECT_EQ(TimesHeard("hide_1_vovud_sing"), HideStage02::kSweeps);
    // A broken hold starts the lesson's sound again, as OnlyTheHeldTimeOfTheLessonCounts shows
    // with its two presses. The halting route is therefore expected to hear it twice, and a visit
    // with the lesson done not at all.
    EXPECT_EQ(TimesHeard("hide_1_vovud_radar_tutorial"), visit.lessonDone           ? 0
                                                         : visit.route == "halting" ? 2
                                                                                    : 1);
    EXPECT_EQ(TimesHeard("hide_1_countdown"), 1);
    EXPECT_EQ(TimesHeard("hide_1_blanket"), 1);
    EXPECT_EQ(Use<Preferences>().GetInt(kLessonKey), 1);
    EXPECT_EQ(Points(), 1);
}

// The cases mix visits with and without the lesson and include a narrow and a wide screen, so that
// neither the layout nor a skipped lesson changes what a full visit earns.
INSTANTIATE_TEST_SUITE_P(, HideVisit,
                         testing::Values(HideCase{{-1, "hide"}}, HideCase{{1, "crawl", 1024, 768}, true},
                                         HideCase{{2, "peek", 2340, 1080}}, HideCase{{3, "puddle"}, true},
                                         HideCase{{0, "halting", 1024, 768}}),
                         VisitName());

// The first 1.5 seconds are not enough and the 1.2 after the pause are fewer still, so passing
// shows that the two holds were added to 2.7.
TEST_F(HideTest, OnlyTheHeldTimeOfTheLessonCounts) {
    HideStage02* chase = Reach(false, [](const HideStage02& stage) { return stage.LessonHolds(); });
    const auto revealed = [chase] { return chase->mask->LocalScale().y; };
    Press();
    driver->Wait(1.5f);
    driver->Release();
    const float halfway = revealed();
    EXPECT_GT(halfway, 0);
    // Five seconds with the finger up are longer than the whole lesson takes, so counting them
    // would end it here.
    driver->Wait(5);
    EXPECT_TRUE(chase->LessonHolds());
    EXPECT_FLOAT_EQ(revealed(), halfway) << "the reveal waits while the finger is up";
    EXPECT_TRUE(chase->tutorialHand->ActiveSelf());

    Press();
    driver->Wait(1.2f);
    EXPECT_FALSE(chase->LessonHolds());
    EXPECT_EQ(Use<Preferences>().GetInt(kLessonKey), 1);
    // The finger stays down well past the pass, to show that going on holding does not pass the
    // lesson a second time.
    driver->Wait(3);
    driver->Release();
    EXPECT_EQ(TimesHeard("hide_1_vovud_happy"), 1) << "the lesson is passed once";
    EXPECT_EQ(TimesHeard("hide_1_vovud_radar_tutorial"), 2);
}

TEST_F(HideTest, AFingerThatIsDownAlreadyWhenTheLessonStopsCounts) {
    HideStage02* chase = Reach(false, [](const HideStage02& stage) { return stage.VovudIsCalled(); });
    // The press comes before the lesson stops the chase and is never repeated. The 2.6 seconds
    // afterwards must count although no new touch begins.
    Press();
    for (int frame = 0; frame < 900 && !chase->LessonHolds(); ++frame) driver->Step();
    ASSERT_TRUE(chase->LessonHolds());
    driver->Wait(2.6f);
    EXPECT_FALSE(chase->LessonHolds());
    driver->Release();
    EXPECT_EQ(Use<Preferences>().GetInt(kLessonKey), 1);
}

TEST_F(HideTest, AHoldWithoutEndKeepsTheRoomStillAndTheGameWaits) {
    HideStage02* chase = Reach(true, [](const HideStage02& stage) { return stage.TakesTouch(); });
    Press();
    // The position is sampled after half a second of holding, when the room has come to rest; 40
    // seconds later it must be the same.
    driver->Wait(0.5f);
    const float x = chase->objs.front()->Position().x;
    driver->Wait(40);
    EXPECT_FLOAT_EQ(chase->objs.front()->Position().x, x);
    EXPECT_TRUE(chase->Hiding());
    driver->Release();
    driver->Wait(0.5f);
    EXPECT_LT(chase->objs.front()->Position().x, x);
}

TEST_F(HideTest, LettingGoWhileVovudLooksRoundStartsHerSweepAtOnce) {
    HideStage02* chase =
        Reach(true, [](const HideStage02& stage) { return stage.TakesTouch() && stage.VovudIsCalled(); });
    Press();
    driver->Step();
    // With a hiding place over the baby Vovud looks round before her sweep, and that look is what
    // this test interrupts. SweepsDone picks the place whose turn it is.
    CoverTheBaby(*chase, chase->SweepsDone());
    for (int frame = 0; frame < 600 && chase->vovud->AnimationName() != "02_hide/look"; ++frame)
        driver->Step();
    ASSERT_EQ(chase->vovud->AnimationName(), "02_hide/look");
    EXPECT_FALSE(chase->Sweeping());
    // The release falls inside the look, and the sweep is expected straight after it, with no
    // further wait.
    driver->Wait(0.2f);
    driver->Release();
    EXPECT_TRUE(chase->Sweeping());
    EXPECT_EQ(chase->vovud->AnimationName(), "02_hide/radar_walk");
    EXPECT_EQ(TimesHeard("hide_1_vovud_radar"), 1);
}

TEST_F(HideTest, ABabyHidingInTheOpenIsSweptAtOnceWithoutALookRound) {
    HideStage02* chase =
        Reach(true, [](const HideStage02& stage) { return stage.TakesTouch() && stage.VovudIsCalled(); });
    Press();
    driver->Step();
    // Nothing stands between Vovud and the baby.
    chase->objParent->SetPosition(chase->objParent->Position() + Vec2(30, 0));
    for (int frame = 0; frame < 600 && !chase->Sweeping(); ++frame) driver->Step();
    ASSERT_TRUE(chase->Sweeping());
    // Reach cleared the reports, so a look listed here could only belong to this approach.
    EXPECT_THAT(reports.Values("animation", "name"), testing::Not(Contains("02_hide/look")));
    for (int frame = 0; frame < 600 && chase->Sweeping(); ++frame) driver->Step();
    EXPECT_EQ(TimesHeard("hide_1_vovud_surprise"), 1);
    // The finger has not been lifted, so being seen is what ended the hiding.
    EXPECT_FALSE(chase->Hiding()) << "the baby crawls on under the finger";
    driver->Release();
}

// A child hides when Vovud starts to sing or, at every other sweep, when her gaze first shows, a moment late:
// through the whole course, where she comes late now and then and the crawl grows faster.
TEST_F(HideTest, HidingAsVovudSingsOrAsHerGazeShowsKeepsTheBabyUnseen) {
    constexpr float kReaction = 0.4f;
    HideStage02* chase = Reach(true, [](const HideStage02& stage) { return stage.TakesTouch(); });
    for (int sweep = 0; sweep < HideStage02::kSweeps; ++sweep) {
        // Even sweeps are answered at the song and odd ones at the gaze, so both habits are tried
        // while the crawl speeds up.
        const bool atTheGaze = sweep % 2 == 1;
        SCOPED_TRACE(testing::Message()
                     << "sweep " << sweep << (atTheGaze ? " at the gaze" : " at the song"));
        StepUntil([chase] { return chase->TakesTouch() && chase->VovudIsCalled(); });
        if (atTheGaze) StepUntil([chase] { return chase->Sweeping(); });
        driver->Wait(kReaction);
        Press();
        // Both conditions are needed: during a sweep Vovud may no longer count as called, and
        // letting go then would expose the baby.
        StepUntil([chase] { return !chase->VovudIsCalled() && !chase->Sweeping(); });
        driver->Release();
        EXPECT_EQ(TimesHeard("hide_1_vovud_surprise"), 0);
        // The count grows by one with each sweep passed unseen, so after the third sweep it has to
        // be 3.
        EXPECT_EQ(TimesHeard("hide_1_vovud_happy"), sweep + 1);
    }
}

TEST_F(HideTest, EachHidingPlaceHidesTheBabyBehindItAndTheOpenFloorDoesNot) {
    HideStage02* chase = Reach(true, [](const HideStage02& stage) { return stage.TakesTouch(); });
    Press();
    driver->Step();
    Node* vovud = chase->vovud->GetNode();
    // Vovud's running tween would carry her away from the spot set next, so it is stopped first.
    Tweens::Kill(vovud);
    vovud->SetPosition({-0.2f, vovud->Position().y});
    const float baby = chase->BabyNode()->GetInChildren<BoxCollider>()->Center().x;
    // Puts the place's centre fromBaby away from the baby and steps a frame so that both radars
    // look again. With the baby at -2, the place at 4 and fromBaby 5, the row moves by -1 and the
    // place ends at 3.
    const auto seen = [&](int place, float fromBaby) {
        const float x = chase->objs.at(place)->Get<BoxCollider>()->Center().x;
        chase->objParent->SetPosition(chase->objParent->Position() + Vec2(baby + fromBaby - x, 0));
        driver->Step();
        return chase->radars[0]->checkBaby || chase->radars[1]->checkBaby;
    };
    for (int place = 0; place < HideStage02::kSweeps; ++place) {
        SCOPED_TRACE(chase->objs.at(place)->Name());
        EXPECT_FALSE(seen(place, 0));
        EXPECT_TRUE(seen(place, 5));
    }
}

TEST_F(HideTest, APuddleHalvesTheCrawlAndHidingThereSwapsTheSplash) {
    HideStage02* chase =
        Reach(true, [](const HideStage02& stage) { return stage.InPuddle() && !stage.Sweeping(); });
    // The room moves left as the baby crawls, so the earlier x minus the later one gives a
    // positive distance for one frame.
    const auto step = [this, chase] {
        const float before = chase->objs.front()->Position().x;
        driver->Step();
        return before - chase->objs.front()->Position().x;
    };
    EXPECT_EQ(chase->baby->baby->AnimationName(), "02_hide/puddle");
    const float inPuddle = step();
    const auto* splash = chase->BabyNode()->Find("splash");
    EXPECT_TRUE(splash->ActiveSelf());
    Press();
    driver->Step();
    EXPECT_FALSE(splash->ActiveSelf());
    EXPECT_TRUE(chase->waterEff->ActiveSelf());
    driver->Release();
    driver->Step();
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_FALSE(chase->waterEff->ActiveSelf());
    // Speeds can be compared only while the baby crawls on open floor: a hold would stop the room
    // and another puddle would halve the step again.
    driver->PlayUntil([chase] { return !chase->InPuddle() && chase->TakesTouch() && !chase->Hiding(); });
    EXPECT_NEAR(step(), 2 * inPuddle, 0.02f * inPuddle);
    EXPECT_FALSE(splash->ActiveSelf());
}

// The room stands while Vovud reacts, but the crawl's last step may bring a puddle under the baby as she
// sees it, and the splash comes a frame later: her surprise must still play out, or the chase waits for good.
TEST_F(HideTest, APuddleReachedAsVovudSeesTheBabyLetsHerSurprisePlayOut) {
    HideStage02* chase =
        Reach(true, [](const HideStage02& stage) { return stage.TakesTouch() && stage.VovudIsCalled(); });
    // Nothing stands between Vovud and the baby.
    chase->objParent->SetPosition(chase->objParent->Position() + Vec2(30, 0));
    // The surprise sound marks the moment she sees the baby; the puddle must slide under the baby
    // right after it, while her reaction is still playing.
    StepUntil([this] { return TimesHeard("hide_1_vovud_surprise") == 1; });
    const float baby = chase->BabyNode()->GetInChildren<BoxCollider>()->Center().x;
    const float puddle = chase->objParent02->Child(0)->Get<BoxCollider>()->Center().x;
    chase->objParent02->SetPosition(chase->objParent02->Position() + Vec2(baby - puddle, 0));
    driver->Step();
    ASSERT_TRUE(chase->InPuddle());

    // Touches are taken again only once the surprise has played out. If the splash cut it off,
    // this would run into the frame limit.
    StepUntil([chase] { return chase->TakesTouch(); });
    EXPECT_EQ(chase->SweepsDone(), 1);
    EXPECT_EQ(chase->baby->baby->AnimationName(), "02_hide/puddle") << "it splashes on as it crawls";
}

// Vovud stands beside the blanket for the ending, wholly in view at the narrowest screen and, after a resize,
// at the widest.
TEST_F(HideTest, VovudLiftsTheBlanketInView) {
    // The size is set before Reach because the game is started there; later changes go through
    // Resize.
    options.game.width = 1024;
    options.game.height = 768;
    HideStage02* chase =
        Reach(true, [](const HideStage02& stage) { return stage.vovud->AnimationName() == "02_hide/raise"; });
    const Node* seeker = chase->vovud->GetNode();
    for (const Vec2 size : {Vec2(1024, 768), Vec2(2340, 1080)}) {
        SCOPED_TRACE(size.x);
        driver->Resize(size);
        for (int frame = 0; frame < 120; ++frame) {
            driver->Step();
            // The view is read anew in each frame, since the resize changes it and Vovud may still
            // be moving.
            const Rect view = Camera::Main()->WorldBounds();
            const Rect drawn = chase->vovud->LocalBounds();
            // The corners are turned into world space before the comparison, and each is held
            // against both edges, so the check also works if she is drawn mirrored.
            for (const Vec2 corner : {drawn.min, drawn.max}) {
                const float x = seeker->WorldTransform().Point(corner).x;
                ASSERT_GT(x, view.min.x) << "frame " << frame;
                ASSERT_LT(x, view.max.x) << "frame " << frame;
            }
        }
    }
}

TEST_F(HideTest, MashingOrLeavingStrandsNobody) {
    for (const float at : {8.f, 30.f, 70.f}) {
        SCOPED_TRACE(at);
        // A new seed gives each round different random touches.
        ++options.seed;
        Enter(true);
        driver->Wait(at);
        driver->Monkey(20);
        // The random touches may have left the activity already, in which case there is nothing to
        // play to the end.
        if (Scene() == SceneOf(GameId::Hide)) driver->Play();
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_THAT(reports.Problems(), IsEmpty());
        reports.Clear();
    }
    Enter(false);
    // Points are read after entering, so the comparison shows that leaving early earns none.
    const int earned = Points();
    driver->Wait(20);
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), earned);
}

}  // namespace
