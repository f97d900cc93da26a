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

    /// Drags on the play area in steps of `step`, one every `framesApart` frames, as a slow picture would.
    void Drag(float from, int steps, float step, int framesApart = 1) {
        Press({0, from});
        for (int i = 1; i <= steps; ++i) {
            driver->Wait(static_cast<float>(framesApart - 1) / 60.f);
            MoveTo({0, from + step * static_cast<float>(i)}, 1 / 60.f);
        }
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

}  // namespace
