#include "activities/walk/walk01_stage04.h"
#include "activities/walk/walk04_background.h"
#include "activities/walk/walk04_enemy.h"
#include "activities/walk/walk04_gauge.h"
#include "activities/walk/walk_test.h"
#include "engine/render/camera.h"

namespace {

class RunnerTest : public WalkTest {
protected:
    Walk01Stage04* Reach(bool lessonDone) {
        options.game.settings.push_back("walk_start=3");
        Enter([lessonDone] { TendraGameData::Instance()->SetTutorial("Walk01Stage04", lessonDone ? 1 : 0); });
        driver->PlayUntil([] { return RunningStepName() == "Walk01Stage04"; });
        return dynamic_cast<Walk01Stage04*>(BaseLifeCycle::Running());
    }

    /// Drags on the play area in steps of `step`, one every `framesApart` frames, as a slow picture would.
    void Drag(float from, int steps, float step, int framesApart = 1) {
        Press({0, from});
        for (int i = 1; i <= steps; ++i) {
            driver->Wait(static_cast<float>(framesApart - 1) / 60.f);
            MoveTo({0, from + step * static_cast<float>(i)}, 1 / 60.f);
        }
        driver->Release();
    }

    void WaitUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1200 && !condition(); ++frame) driver->Wait(Time::kStep);
        ASSERT_TRUE(condition());
    }
};

// The lesson's late call must not stop a road that the child's drag has set going again.
TEST_F(RunnerTest, ADragBeforeTheLessonWaitsEndsItForGood) {
    auto* stage = Reach(false);
    // Vovud has come, and the lesson is yet to stop the road.
    driver->Wait(2.5f);
    ASSERT_TRUE(stage->tutorial);
    ASSERT_EQ(stage->speed, stage->defaltSpeed);
    stage->input->SetEnabled(true);
    Drag(-1.5f, 3, 0.3f);
    EXPECT_FALSE(stage->tutorial);
    EXPECT_EQ(TendraGameData::Instance()->GetTutorial("Walk01Stage04"), 1);
    driver->Wait(3);
    EXPECT_EQ(stage->speed, stage->defaltSpeed);
    EXPECT_FALSE(stage->tutorialObj->ActiveSelf());
    driver->Wait(2);
    EXPECT_TRUE(stage->isGame);
}

TEST_F(RunnerTest, AQuickOrALongStrokeChangesLanesAtAnyPictureRate) {
    auto* stage = Reach(true);
    driver->PlayUntil([stage] { return stage->isGame; });
    ASSERT_EQ(stage->vovudPosIndex, 1);

    Drag(-1.5f, 4, 0.09f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 1) << "a short slow wobble";
    Drag(-1.5f, 1, 0.36f, 4);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 1) << "the same wobble at fifteen pictures a second";
    Drag(0.5f, 3, -0.12f, 2);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 1) << "a slow short stroke down at thirty pictures a second";
    Drag(-1.5f, 36, 0.04f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 0) << "a slow stroke up, of 1.44 units in 0.6 s";
    Drag(-1.5f, 1, 0.3f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 0) << "no lane above the top one";
    Drag(0.5f, 3, -0.36f, 3);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 1) << "a quick stroke at twenty pictures a second";
    // A long quick drag goes down a lane each time the last change has ended.
    Drag(0.5f, 40, -0.12f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 2);
}

// The change of lane that the hand shows, a quick drag of 80 pixels, takes Vovud past the lesson's peel,
// up and down alike.
TEST_F(RunnerTest, TheTaughtLaneChangeClearsTheLessonsPeel) {
    for (const float way : {1.f, -1.f}) {
        SCOPED_TRACE(way);
        auto* stage = Reach(false);
        WaitUntil([stage] { return stage->IsWaitingForTheLesson(); });
        reports.Clear();
        Drag(-1.5f, 6, way * 0.8f / 6);
        driver->Wait(2);
        EXPECT_EQ(stage->vovudPosIndex, way > 0 ? 0 : 2);
        EXPECT_EQ(TimesHeard("walk_9_stroller_slip"), 0);
        EXPECT_EQ(stage->vovudState & Walk01Stage04::Slipping, 0);
    }
}

// A walker's top comes down over its legs, and its feet stay near the ground, all through its run.
TEST_F(RunnerTest, AWalkerIsInOnePieceAsItRuns) {
    auto* stage = Reach(true);
    for (const Node* walker : stage->enemyParent->Child(Walk01Stage04::Walkers)->Children()) {
        auto* look = walker->Child(0)->Get<Skeleton>();
        const auto boundsOf = [look](std::initializer_list<std::string_view> shown) {
            std::vector<std::pair<std::string, std::string>> kept;
            for (const std::string_view slot : {"shadow", "body", "arm_l", "arm_r", "leg_l", "leg_r"}) {
                kept.emplace_back(slot, look->AttachmentName(slot));
                if (std::ranges::find(shown, slot) == shown.end()) look->SetAttachment(slot, "");
            }
            const Rect bounds = look->LocalBounds();
            for (const auto& [slot, attachment] : kept) look->SetAttachment(slot, attachment);
            return bounds;
        };
        for (int i = 0; i <= 8; ++i) {
            look->Seek("run", static_cast<float>(i) / 8);
            const Rect top = boundsOf({"body"});
            const Rect legs = boundsOf({"leg_l", "leg_r"});
            EXPECT_LT(top.min.y, legs.max.y) << walker->Name() << " at " << i << "/8";
            EXPECT_LT(legs.min.y, 0.15f) << walker->Name() << " at " << i << "/8";
        }
    }
}

// The gate from the park into the town comes in from beyond the widest screen, and when its passage stops it
// is beyond that screen's left edge, with the camera zoomed in on mud or not. The zoom keeps the bottom lane,
// with mud in it, and the gauge in view.
TEST_F(RunnerTest, TheGateLeavesTheWidestScreenForGoodAndTheZoomKeepsTheRoadAndTheGauge) {
    options.game.width = 1560;
    options.game.height = 720;
    auto* stage = Reach(true);
    const auto* gate = stage->background->mask->Find("gate")->Get<SpriteRenderer>();
    const Camera* cam = stage->cam;
    EXPECT_GT(gate->Bounds().min.x, cam->WorldBounds().max.x);

    driver->PlayUntil(
        [stage] { return stage->background->loopIndex == 3 && stage->vovudState == 0 && !stage->isMoving; },
        "neat");
    driver->Wait(0.5f);
    EXPECT_LT(gate->Bounds().max.x, cam->WorldBounds().min.x);
    stage->VovudEvent(WalkEvent::MudIn, nullptr);
    driver->Wait(0.5f);
    const Rect zoomed = cam->WorldBounds();
    ASSERT_LT(cam->orthographicSize, stage->cameraSize);
    EXPECT_LT(gate->Bounds().max.x, zoomed.min.x) << "zoomed in";
    Node* mud = stage->enemyParent->Child(Walk01Stage04::Mud)->Child(0);
    mud->Get<Walk04EnemyCommon>()->Init(0, 2, {});
    EXPECT_GT(mud->Child(0)->Get<SpriteRenderer>()->Bounds().min.y, zoomed.min.y);
    for (const SpriteRenderer* part : stage->gauge->GetNode()->GetAllInChildren<SpriteRenderer>())
        EXPECT_LT(part->Bounds().max.y, zoomed.max.y) << part->sprite.Name();
    stage->VovudEvent(WalkEvent::MudOut, nullptr);
}

// The bushes, fences, flowers and rocks in front of the road stand below everything in the bottom lane: what
// lies there reaches 0.2 below that lane's line.
TEST_F(RunnerTest, WhatGrowsInFrontOfTheRoadHidesNothingInTheBottomLane) {
    auto* stage = Reach(true);
    const float bottomLane = stage->charPos[2]->Position().y;
    for (const Ref<SpriteRenderer>& near : stage->background->near00) {
        EXPECT_LT(near->Bounds().max.y, bottomLane - 0.2f) << near->sprite.Name();
    }
}

}  // namespace
