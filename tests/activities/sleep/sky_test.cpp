/*
 * Checks the star fishing from inside, by calling the stage's methods and placing its stars as
 * well as by tapping. ReachTheSky plays through the bedside and returns the stage once it can be
 * played, with the reports cleared so that sound counts start at zero; Hold then pins pooled stars
 * at chosen points. A cast starts with StartFishing, and AbleTouch stays false until it is over,
 * so the tests wait for AbleTouch before they read the star count, the pool or the sounds.
 */
#include "activities/sleep/sleep_gauge.h"
#include "activities/sleep/sleep_stage02.h"
#include "activities/sleep/sleep_star.h"
#include "activities/sleep/sleep_test.h"
#include "engine/render/camera.h"
#include "module/resolution/resolution_manager.h"

using Vorla::Module::Resolution::ResolutionManager;

namespace {

class SkyTest : public SleepTest {
protected:
    /// Plays the bedside and, without the lesson, on until the first tap may cast.
    SleepStage02* ReachTheSky(bool lesson = false) {
        Enter(lesson);
        // The stage cannot be found until the bedside is over, hence the null check. With the
        // lesson the wait ends when the tutorial shows, because that is when its tap is accepted.
        driver->PlayUntil([lesson] {
            const auto* sky = FindFirst<SleepStage02>();
            return sky && (lesson ? sky->tutorial->ActiveSelf() : sky->AbleTouch());
        });
        reports.Clear();
        return FindFirst<SleepStage02>();
    }

    /// Takes a star or dark star out of its pool and holds it still at a world point.
    static Node* Hold(Node* pool, int index, Vec2 point) {
        Node* star = pool->Child(index);
        star->SetActive(true);
        // Killing the tweens after activation also stops any that activation starts; a running one
        // would carry the star off the point set next.
        Tweens::Kill(star);
        star->SetPosition(point);
        return star;
    }
};

TEST_F(SkyTest, TheSkyHoldsWhatTheGameCountsOn) {
    const SleepStage02* sky = ReachTheSky();
    const int slots = sky->starPos->ChildCount();
    EXPECT_GE(slots, 3);
    // Shelved stars leave the pool for good, so three slots call for at least 13 stars.
    EXPECT_GE(sky->starParent->ChildCount(), slots + 10) << "a shelved star never returns to the pool";
    for (const Node* pool : {sky->starParent.Get(), sky->darkStarParent.Get()}) {
        for (int i = 0; i < pool->ChildCount(); ++i) {
            EXPECT_EQ(SleepStage02::IsDark(pool->Child(i)), pool == sky->darkStarParent.Get())
                << pool->Child(i)->Name();
        }
    }
    EXPECT_NE(sky->stage->LocalScale().x, 1) << "the closing scene zooms in";
}

TEST_F(SkyTest, ADarkStarInReachWinsOverANearerStar) {
    SleepStage02* sky = ReachTheSky();
    const Vec2 hook = sky->wl->Position();
    struct Case {
        float star;
        std::optional<float> bomb;
        std::string caught;
    };
    // The hook catches a star at 0.84 and misses one at 0.9. A dark star at 0.6 beats a star at
    // 0.2, but at 0.9 it is out of reach and the star is taken.
    for (const auto& [star, bomb, caught] : {Case{0.2f, 0.6f, "dark star 5"}, Case{0.2f, 0.9f, "star 15"},
                                             Case{0.9f, {}, ""}, Case{0.84f, {}, "star 15"}}) {
        for (Node* pool : {sky->starParent.Get(), sky->darkStarParent.Get()}) {
            for (int i = 0; i < pool->ChildCount(); ++i) pool->Child(i)->SetActive(false);
        }
        Hold(sky->starParent, 15, hook + Vec2(star, 0));
        if (bomb) Hold(sky->darkStarParent, 5, hook + Vec2(0, *bomb));
        const Node* found = sky->CheckStar();
        EXPECT_EQ(found ? found->Name() : "", caught) << star;
    }
}

TEST_F(SkyTest, OnlyAStarAtTheEndOfTheCastIsCaught) {
    SleepStage02* sky = ReachTheSky();
    driver->Wait(0.1f);
    const Vec2 hook = sky->wl->Position();
    const Vec2 target = hook + Vec2(4, -2);
    // Halfway lies at hook + (2, -1), about 2.2 from either end and well beyond the hook's reach,
    // so a catch here could come only from the line passing by.
    Node* passed = Hold(sky->starParent, 15, (hook + target) / 2.f);
    sky->StartFishing(target);
    EXPECT_FALSE(sky->AbleTouch());
    Tap(hook + Vec2(-3, 1));
    EXPECT_EQ(sky->throwLine, SleepStage02::kCasting) << "a second tap waits for the hook";
    driver->PlayUntil([sky] { return sky->AbleTouch(); });
    EXPECT_EQ(passed->Parent(), sky->starParent.Get());
    EXPECT_EQ(TimesHeard("sleep_5_star_get"), 0);
    EXPECT_EQ(sky->StarCount(), 0);
}

TEST_F(SkyTest, TheShelfKeepsThreeStarsAndTheRestReturnToThePool) {
    SleepStage02* sky = ReachTheSky();
    const int pooled = sky->starParent->ChildCount();
    driver->PlayUntil([sky] { return sky->StarCount() == 5 && sky->AbleTouch(); });
    for (int slot = 0; slot < sky->starPos->ChildCount(); ++slot) {
        EXPECT_EQ(sky->starPos->Child(slot)->ChildCount(), 1) << slot;
    }
    // With three slots, five catches leave three stars on the shelf and send two back, so the pool
    // is short by exactly the number of slots.
    EXPECT_EQ(sky->starParent->ChildCount(), pooled - sky->starPos->ChildCount());
    EXPECT_EQ(TimesHeard("sleep_5_gauge_up"), 5);
}

TEST_F(SkyTest, DarkStarsInQuickSuccessionLeaveTheCameraWhereItStood) {
    SleepStage02* sky = ReachTheSky();
    const Vec2 rest = sky->cam->GetNode()->Position();
    for (int burst = 0; burst < 3; ++burst) {
        const Vec2 target = sky->wl->Position() + Vec2(0.6f, -0.4f);
        Hold(sky->darkStarParent, burst, target);
        sky->StartFishing(target);
        driver->PlayUntil([sky] { return sky->AbleTouch(); });
        // After just 0.2 s the next hit may find the camera still moving. A movement that took its
        // starting point from there would leave an offset for the final check to see.
        driver->Wait(0.2f);
    }
    EXPECT_EQ(TimesHeard("sleep_5_bomb"), 3);
    driver->Wait(2);
    EXPECT_NEAR(glm::distance(sky->cam->GetNode()->Position(), rest), 0, 1e-4);
}

TEST_F(SkyTest, TheMilestonesLightAtEachThirdAndLieAlongTheTrack) {
    SleepStage02* sky = ReachTheSky();
    auto* gauge = dynamic_cast<SleepGauge*>(sky->gauge.Get());
    driver->Wait(2);
    const Vec2 empty = gauge->movePos[0]->Position();
    const Vec2 full = gauge->movePos[1]->Position();
    for (int i = 0; i < SleepGauge::kMilestones; ++i) {
        // On a track from 0 to 6 the icons belong at 2, 4 and 6, so the last one marks the full
        // end.
        const Vec2 expected = empty + (full - empty) * ((i + 1) / 3.f);
        EXPECT_NEAR(glm::distance(gauge->icons.at(i)->Position(), expected), 0, 1e-4) << i;
    }
    std::vector<int> lit;
    for (int count = 1; count <= SleepStage02::kStarCountMax; ++count) {
        const int before = gauge->lv;
        gauge->SetCount(static_cast<float>(count), SleepStage02::kStarCountMax);
        // lv changes on the very count that completes a third: 10, 20 and 30 of 30.
        if (gauge->lv != before) lit.push_back(count);
    }
    EXPECT_THAT(lit, testing::ElementsAre(10, 20, 30));
}

TEST_F(SkyTest, TheStarGaugeKeepsItsPlaceAgainstTheRightEdgeAsTheScreenWidens) {
    const SleepStage02* sky = ReachTheSky();
    driver->Wait(2);
    const auto inset = [sky] {
        return ResolutionManager::Instance()->GameRealSize().x - sky->gauge->GetNode()->Position().x;
    };
    const float shown = inset();
    EXPECT_GT(shown, 0.4f) << "the track reaches past the edge";
    driver->Resize({2340, 1080});
    driver->Wait(0.1f);
    // The width follows the screen's ratio: 3.6 * 2340 / 1080 = 7.8. It is also the x of the right
    // edge from which inset measures.
    EXPECT_NEAR(ResolutionManager::Instance()->GameRealSize().x, 7.8f, 1e-3);
    EXPECT_NEAR(inset(), shown, 1e-3);
}

TEST_F(SkyTest, TheLessonStarTakesOnlyTheTapThatItWaitsFor) {
    Enter(true);
    driver->PlayUntil([] { return FindFirst<SleepStage02>() != nullptr; });
    SleepStage02* sky = FindFirst<SleepStage02>();
    // Calling the handler directly goes round the touch input, so the stage itself has to turn
    // down a tap that comes before the tutorial shows and, further on, one on another star.
    sky->OnClickTuto(sky->LessonStar());
    EXPECT_TRUE(sky->IsLesson()) << "it is still sailing in";

    driver->PlayUntil([sky] { return sky->tutorial->ActiveSelf(); });
    sky->OnClickTuto(sky->starParent->Child(1));
    EXPECT_TRUE(sky->IsLesson());
    Tap(sky->LessonStar()->Position());
    EXPECT_FALSE(sky->IsLesson());
    EXPECT_EQ(TendraGameData::Instance()->GetTutorial("SleepStage02"), 1);
    driver->PlayUntil([sky] { return sky->AbleTouch(); });
    EXPECT_EQ(sky->StarCount(), 1);
}

TEST_F(SkyTest, MashingStrandsNobodyAnywhere) {
    const std::vector<std::function<bool()>> places{
        [] { return RunningStepName() == "SleepDoll"; },
        [] { return RunningStepName() == "SleepOrgel"; },
        [] { return RunningStepName() == "SleepCrescent"; },
        [] {
            const auto* sky = FindFirst<SleepStage02>();
            return sky && sky->tutorial->ActiveSelf();
        },
        [] {
            const auto* sky = FindFirst<SleepStage02>();
            return sky && sky->StarCount() >= 12;
        },
    };
    for (std::size_t place = 0; place < places.size(); ++place) {
        SCOPED_TRACE(place);
        ++options.seed;
        Enter(true);
        driver->PlayUntil(places[place]);
        driver->Monkey(20);
        // Mashing may already have finished or left the scene; otherwise ordinary play has to get
        // to the end from whatever state it left behind.
        if (Scene() == kScene) driver->Play();
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        reports.Clear();
    }
}

TEST_F(SkyTest, LeavingByTheBackButtonEarnsNothing) {
    ReachTheSky();
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 0);
}

}  // namespace
