/*
 * Opens small developer scenes by name and drives them with taps and drags, reading the result
 * from the scene's own component, the current visit or the log. The wrapping of numbers is tested
 * alone, without a scene. Tests that draw need the finger lifted before they look at the outcome,
 * because the release is what ends a stroke.
 */
#include "samples/developer_tests.h"

#include "engine/render/texture.h"
#include "framework/data/tendra_game_data.h"
#include "module/input/user_input.h"
#include "sample_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using DeveloperSceneTest = SampleSceneTest;

TEST(Wrapped, StaysInsideForNumbersOnBothSides) {
    // The remainder of a negative number is negative in C++: -11 % 10 is -1, which has to become
    // 9. The multiple -10 must give 0 and not 10.
    for (const auto& [value, expected] : {std::pair{-1, 9}, {-10, 0}, {-11, 9}, {0, 0}, {23, 3}}) {
        EXPECT_EQ(Wrapped(value, 10), expected) << value;
    }
}

TEST_F(DeveloperSceneTest, ThePickerOpensAScenesWithTheBabyChosen) {
    Open("TestScene");
    EXPECT_EQ(TendraGameData::Instance()->CurrentVisit().baby, 0);
    // Opens the list of babies, so that the option tapped next exists on the screen.
    Tap("Baby", 0.1f);
    Tap("Option2", 0.1f);
    EXPECT_EQ(TendraGameData::Instance()->CurrentVisit().baby, 2);
    Tap("Enter1");
    EXPECT_EQ(Scene(), SceneOf(GameId::Eating));
}

TEST_F(DeveloperSceneTest, TheColourTurnsOverFiveSecondsFromAPress) {
    Open("ColorTest");
    const auto* test = FindFirst<ColorTest>();
    EXPECT_EQ(test->image->color, ColorTest::kStart);
    driver->Tap({100, 100});
    // Half of the five seconds, where the colour must still be on its way. The second wait brings
    // the total to 5.1 s, just past the end.
    driver->Wait(2.5f);
    EXPECT_NE(test->image->color, ColorTest::kPressed);
    driver->Wait(2.6f);
    EXPECT_EQ(test->image->color, ColorTest::kPressed);
    EXPECT_THAT(TakeLog(), testing::Contains("fdafdafdass"));
}

TEST_F(DeveloperSceneTest, APathBurstsFromItsFirstSegmentOnceTheFingerLifts) {
    Open("MusicTest");
    const auto* test = FindFirst<MusicTest>();
    // Segments are children that are switched on and off, so the active ones are the length of the
    // path.
    const auto active = [test] {
        return std::ranges::count_if(test->points->Children(),
                                     [](const Node* point) { return point->ActiveSelf(); });
    };
    driver->Press({300, 300});
    driver->Move({600, 300}, 0.5f);
    EXPECT_EQ(active(), 6) << "a new segment wherever the finger is more than half a unit on: every 0.6 here";
    driver->Release();
    driver->Step();
    EXPECT_TRUE(test->IsBursting());
    EXPECT_FALSE(test->input->Enabled()) << "no drawing while it bursts";
    driver->Wait(0.5f);
    EXPECT_EQ(active(), 0);
    EXPECT_TRUE(test->input->Enabled());

    // A path as long as all the segments ends by itself.
    driver->Press({100, 200});
    driver->Move({1180, 200}, 1);
    driver->Move({1180, 500}, 1);
    driver->Move({100, 500}, 1);
    // The path may have run out early enough for the burst to be over already, so either state is
    // right here.
    EXPECT_TRUE(test->IsBursting() || active() == 0);
    driver->Release();
    driver->Wait(1);
    EXPECT_EQ(active(), 0);
    EXPECT_TRUE(test->input->Enabled());
}

TEST_F(DeveloperSceneTest, EachRunnerIsSeenOverTheLineOnce) {
    Open("RandomRun");
    driver->Wait(40);
    std::vector<std::string> passed;
    for (const std::string& line : TakeLog()) {
        // The prefix is cut off by its size in bytes, which differs from its number of letters in
        // Korean.
        if (line.starts_with("통과 !   ")) passed.push_back(line.substr(std::string("통과 !   ").size()));
    }
    // The order of arrival is random and left open, but a runner logged twice or not at all fails.
    EXPECT_THAT(passed, UnorderedElementsAre("Red", "Yellow", "Green", "Blue"));
}

TEST_F(DeveloperSceneTest, ASmudgeBeyondThePicturesCornerWrapsRoundIt) {
    Open("SmudgeTest");
    const auto* test = FindFirst<SmudgeTest>();
    // Copies all pixels from the first to one past the last, which relies on the rows lying one
    // after another in memory.
    const std::vector<Pixel> before(&test->Copy()->At(0, 0),
                                    &test->Copy()->At(0, 0) + test->Copy()->Width() * test->Copy()->Height());
    const Rect picture = test->sprite->Bounds();
    // Left of and below the picture: the block wraps round to its far edges.
    const Vec2 outside = ToPixel(picture.min - Vec2(0.3f));
    // The press itself lies outside the picture, and the short stroke then leads up and to the
    // right, towards its corner.
    driver->Press(outside);
    driver->Move(outside + Vec2(40, 25), 0.3f);
    driver->Release();
    const std::vector<Pixel> after(&test->Copy()->At(0, 0),
                                   &test->Copy()->At(0, 0) + test->Copy()->Width() * test->Copy()->Height());
    EXPECT_NE(before, after);
}

}  // namespace
