/*
 * Opens a sample scene by name, lets the driver's monkey loose on it and checks that the same
 * scene is still showing afterwards.
 */
#include "sample_test.h"

namespace {

class EverySampleSceneTest : public SampleSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(EverySampleSceneTest, OpensByNameAndSurvivesTheMonkey) {
    Open(GetParam());
    EXPECT_EQ(Scene(), GetParam());
    driver->Monkey(15);
    EXPECT_EQ(Scene(), GetParam()) << "the monkey keeps off the buttons that leave";
}

// The name both tells Open() what to load and is what Scene() must report, so a new sample is
// covered once it is listed here.
INSTANTIATE_TEST_SUITE_P(Samples, EverySampleSceneTest,
                         testing::Values("SamplePopup", "SampleLocalize", "SampleInput", "SampleBackKey",
                                         "SampleSound", "SampleScene1", "SampleScene2", "SampleScene3",
                                         "FocusTest1", "FocusTest2", "SampleNative", "SampleServer",
                                         "TestScene", "ColorTest", "MusicTest", "RandomRun", "SmudgeTest"));

}  // namespace
