#include "activities/walk/walk01_stage04.h"
#include "activities/walk/walk_test.h"

namespace {

class RunnerTest : public WalkTest {
protected:
    Walk01Stage04* Reach(bool lessonDone) {
        options.game.settings.push_back("walk_start=3");
        Enter([lessonDone] {
            if (lessonDone) TendraGameData::Instance()->SetTutorial("Walk01Stage04", 1);
        });
        driver->PlayUntil([] { return RunningStepName() == "Walk01Stage04"; });
        return dynamic_cast<Walk01Stage04*>(BaseLifeCycle::Running());
    }

    /// Drags on the play area in steps of `step`, one a frame.
    void Drag(float from, int steps, float step) {
        Press({0, from});
        for (int i = 1; i <= steps; ++i) MoveTo({0, from + step * static_cast<float>(i)}, 1 / 60.f);
        driver->Release();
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

TEST_F(RunnerTest, OnlyDragStepsOfMoreThanATenthChangeLanes) {
    auto* stage = Reach(true);
    driver->PlayUntil([stage] { return stage->isGame; });
    ASSERT_EQ(stage->vovudPosIndex, 1);

    Drag(-1.5f, 10, 0.09f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 1) << "a slow drag";
    Drag(-1.5f, 1, 0.3f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 0) << "up one lane";
    Drag(-1.5f, 1, 0.3f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 0) << "no lane above the top one";
    // A long quick drag goes down a lane each time the last change has ended.
    Drag(0.5f, 40, -0.12f);
    driver->Wait(0.5f);
    EXPECT_EQ(stage->vovudPosIndex, 2);
}

}  // namespace
