/*
 * Plays the bedtime scene with simulated touches and judges it by what the reports recorded:
 * steps, sounds, analytics and points. The parameterized visits run whole routes through to the
 * lobby. The other tests stop at one bedside step with Reach, press and drop its prop by hand, and
 * count the sounds that tell a taken drop from a refused one. Reports pile up over a visit, so a
 * test that counts for one drop clears them first or subtracts an earlier count.
 */
#include "activities/sleep/sleep_blanket.h"
#include "activities/sleep/sleep_crescent.h"
#include "activities/sleep/sleep_doll.h"
#include "activities/sleep/sleep_gauge.h"
#include "activities/sleep/sleep_orgel.h"
#include "activities/sleep/sleep_stage01.h"
#include "activities/sleep/sleep_stage02.h"
#include "activities/sleep/sleep_test.h"
#include "support/visit.h"

namespace {

using testing::ElementsAre;

// With lesson false, Enter marks the fishing tutorial as done, so the stars come without their
// lesson.
struct SleepCase : Visit {
    bool lesson = false;
};

class SleepVisit : public SleepTest, public testing::WithParamInterface<SleepCase> {};

TEST_P(SleepVisit, PutsTheBabyToBedFishesThirtyStarsAndEarnsOnePoint) {
    const SleepCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter(visit.lesson);
    driver->Play(visit.route);

    const std::string baby = visit.Name();
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_THAT(reports.Values("step", "name"),
                testing::IsSupersetOf({"SleepDoll", "SleepBlanket", "SleepOrgel", "SleepCrescent"}));
    EXPECT_THAT(reports.Values("analytics", "name"), testing::Contains("contents_click_sleep_" + baby));
    EXPECT_EQ(TimesHeard("narr_babysitter_34"), 1);
    EXPECT_EQ(TimesHeard("narr_babysitter_35"), 1);
    // The clumsy route makes the lamp switch sound twice and draws three object_put sounds; the
    // other routes hear one and none.
    EXPECT_EQ(TimesHeard("sleep_4_lamp_switch"), visit.route == "clumsy" ? 2 : 1);
    EXPECT_EQ(TimesHeard("object_put"), visit.route == "clumsy" ? 3 : 0);
    EXPECT_EQ(TimesHeard("narr_babysitter_36"), 1);
    EXPECT_EQ(TimesHeard("sleep_5_star_get"), SleepStage02::kStarCountMax);
    EXPECT_EQ(TimesHeard("sleep_effect_milestone"), SleepGauge::kMilestones);
    // Routes other than bombs get a bound of 0, so a dark star they happen to hit does not fail
    // them.
    EXPECT_GE(TimesHeard("sleep_5_bomb"), visit.route == "bombs" ? 3 : 0);
    EXPECT_EQ(TimesHeard("sleep_5_ship_gone"), 1);
    EXPECT_EQ(TendraGameData::Instance()->GetTutorial("SleepStage02"), 1);
    EXPECT_EQ(Points(), 1);
}

// Each of the three routes runs once with the lesson and once without it. Cases that leave out
// width and height run at the defaults of Visit.
INSTANTIATE_TEST_SUITE_P(, SleepVisit,
                         testing::Values(SleepCase{{-1, "tidy"}, true}, SleepCase{{1, "clumsy", 1024, 768}},
                                         SleepCase{{2, "bombs", 2340, 1080}, true},
                                         SleepCase{{3, "tidy", 1024, 768}},
                                         SleepCase{{0, "clumsy", 2340, 1080}, true}, SleepCase{{1, "bombs"}}),
                         VisitName());

TEST_F(SleepTest, TheBlanketAndTheMusicBoxStayInViewOnceTheirTurnHasCome) {
    const auto shown = [] {
        std::vector<bool> active;
        for (const Node* step : FindFirst<SleepStage01>()->objects) active.push_back(step->ActiveSelf());
        return active;
    };
    Reach<SleepDoll>();
    // The list follows the order of SleepStage01::objects. Between the two checks entry 0 goes,
    // entry 2 stays, and entries 1 and 3 join.
    EXPECT_THAT(shown(), ElementsAre(true, false, true, false));
    driver->PlayUntil([] { return RunningStepName() == "SleepCrescent"; });
    EXPECT_THAT(shown(), ElementsAre(false, true, true, true));
}

// The child shows the bunny to the baby: on the pillow, on her face or on the glow of the sheet round her.
TEST_F(SleepTest, TheBunnyIsTakenWhereverItIsGivenToTheBaby) {
    for (const auto& [at, taken] : std::vector<std::pair<Vec2, bool>>{{{0, 1.5f}, true},
                                                                      {{0, -0.2f}, true},
                                                                      {{0, -0.8f}, true},
                                                                      {{0, -1.4f}, true},
                                                                      {{-4.5f, -0.5f}, false}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector{at.x, at.y}));
        auto* step = Reach<SleepDoll>();
        const int before = TimesHeard("object_stick");
        Press(TouchCentre(step->obj));
        MoveTo(at);
        driver->Release();
        driver->Wait(0.1f);
        EXPECT_EQ(TimesHeard("object_stick") - before, taken ? 1 : 0);
    }
}

class BedsidePlaces : public SleepTest {
protected:
    /// Lets go of the step's prop with the finger at the middle and at each corner of the middle half of
    /// `shown`, from a fresh visit each time, and expects every drop taken.
    template <class Step>
    void ExpectTakenAllOver(Rect (*shown)(const Step&)) {
        // Each corner moves the drop a quarter of the size away from the centre: a place 4 wide
        // around x = 1 is tried at x = 0, 1 and 2.
        for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            auto* step = Reach<Step>();
            // Reach returns as soon as anything takes touches, which need not be this prop.
            WaitForTouch(step->obj);
            const Rect place = shown(*step);
            const Vec2 at = place.Center() + corner * place.Size() * 0.25f;
            SCOPED_TRACE(testing::PrintToString(std::vector{at.x, at.y}));
            reports.Clear();
            Press(TouchCentre(step->obj));
            MoveTo(at);
            driver->Release();
            driver->Wait(0.1f);
            // object_put is the sound that clumsy visits draw and tidy ones do not, so silence
            // means the drop was accepted.
            EXPECT_EQ(TimesHeard("object_put"), 0);
        }
    }
};

// A child lets go of the blanket anywhere on the baby and of the music box anywhere on the table.
TEST_F(BedsidePlaces, TheBlanketAndTheMusicBoxAreTakenAllOverTheirPlace) {
    ExpectTakenAllOver<SleepBlanket>(+[](const SleepBlanket&) {
        // The skeleton's bounds are local while drops are given in the world, so the node's
        // transform converts them.
        const Skeleton* baby = FindFirst<SleepStage01>()->baby;
        return baby->GetNode()->WorldTransform().Bounds(baby->LocalBounds());
    });
    ExpectTakenAllOver<SleepOrgel>(
        +[](const SleepOrgel& step) { return step.table->Get<SpriteRenderer>()->Bounds(); });
}

TEST_F(SleepTest, TheTableStopsPulsingAtEveryRelease) {
    const auto* step = Reach<SleepOrgel>();
    const Node* table = step->table;
    reports.Clear();
    // The first drop misses and the second hits, which the single bgm_music_box at the end
    // confirms; the pulse has to end after both.
    for (const Vec2 drop : {Vec2(2, 1), step->target->Center()}) {
        WaitForTouch(step->obj);
        Press(step->obj->Position());
        MoveTo(drop);
        driver->Wait(0.4f);
        EXPECT_NE(table->LocalScale().x, 1);
        driver->Release();
        driver->Wait(1);
        EXPECT_EQ(table->LocalScale(), Vec2(1));
    }
    EXPECT_EQ(TimesHeard("bgm_music_box"), 1);
}

TEST_F(SleepTest, OnlyAReleaseOnTheCordSwitchesTheLampOn) {
    const auto* step = Reach<SleepCrescent>();
    driver->Wait(1.2f);
    const Vec2 cord = TouchCentre(step->line);
    reports.Clear();
    Press(cord);
    MoveTo(cord + Vec2(-2, 0));
    driver->Release();
    // Six seconds are long enough for one guide sound and too short for a second.
    driver->Wait(6);
    EXPECT_EQ(TimesHeard("narr_babysitter_35"), 0);
    EXPECT_EQ(TimesHeard("object_guide"), 1) << "the cord tugs again after its rest";
    EXPECT_EQ(step->lights.front()->color.a, 0);

    Tap(cord);
    driver->Wait(1.5f);
    EXPECT_EQ(TimesHeard("narr_babysitter_35"), 1);
    EXPECT_EQ(step->lights.front()->color.a, 1);
}

TEST_F(SleepTest, AFingerHeldAtTheTopOfTheCordStillSwitchesTheLampOn) {
    const auto* step = Reach<SleepCrescent>();
    driver->Wait(1.2f);
    const Rect cord = step->line->Get<UserInput>()->touchCollider->Bounds();
    // The press starts 0.1 below the upper edge of the collider as measured beforehand, so a small
    // slide of the cord leaves the finger outside it at release.
    Press({cord.Center().x, cord.max.y - 0.1f});
    driver->Wait(1);
    driver->Release();
    driver->Wait(1.5f);
    EXPECT_EQ(TimesHeard("narr_babysitter_35"), 1) << "the cord slid down under a finger that stayed put";
}

}  // namespace
