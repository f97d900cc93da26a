/*
 * Checks the countdown of the hide game against the clock: which picture shows when, when the
 * callback runs, and that one sound plays per start. The fixture builds a fresh countdown for each
 * test, and a callback made by Note leaves its name in notes when it runs.
 */
#include "activities/hide/countdown.h"

#include "module/sound/sound_manager.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CountDownTest : public StageTest {
protected:
    CountDownTest() {
        using namespace Vorla::Module::Sound;
        SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load("hide"));
        const BuildScope scope;
        countDown = AddCountDown(nullptr, Vec2(0), 0);
    }
    // The time scale is global, so it is reset here to keep a scaled test from changing the next
    // one.
    ~CountDownTest() override { Time::SetScale(1); }
    void TearDown() override { EXPECT_THAT(reports.Problems(), IsEmpty()); }

    std::string Shown() const {
        const SpriteRenderer* renderer = countDown->renderer;
        return renderer->GetNode()->ActiveSelf() ? renderer->sprite.Name() : "nothing";
    }

    HideCountDown* countDown = nullptr;
};

TEST_F(CountDownTest, ShowsEachPictureForASecondAndCallsBackAtFour) {
    countDown->StartCountDown(Note("go"));
    EXPECT_EQ(Shown(), "hide/countdown/count_3");
    EXPECT_FLOAT_EQ(countDown->renderer->GetNode()->LocalScale().x, 1.3f);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(countDown->renderer->GetNode()->LocalScale().x, 1);

    std::vector<std::string> shown;
    // Starting from 0.35, the samples fall at 1.35, 2.35 and 3.35 seconds, clear of the changes at
    // whole seconds. The 0.7 that follow reach 4.05, just past the callback.
    for (int second = 1; second <= 3; ++second) {
        RunFor(1);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown,
                ElementsAre("hide/countdown/count_2", "hide/countdown/count_1", "hide/countdown/count_go"));
    EXPECT_THAT(notes, IsEmpty());
    RunFor(0.7f);
    EXPECT_THAT(notes, ElementsAre("go"));
    EXPECT_EQ(Shown(), "nothing");
    EXPECT_THAT(Sounds(), ElementsAre("hide_1_countdown"));
}

TEST_F(CountDownTest, ARestartCountsFromThreeAndOnlyTheNewestCallbackRuns) {
    countDown->StartCountDown(Note("first"));
    // The restart comes 0.5 seconds before the first callback is due, so empty notes 3.9 seconds
    // later show that it was dropped.
    RunFor(3.5f);
    countDown->StartCountDown(Note("second"));
    EXPECT_EQ(Shown(), "hide/countdown/count_3");
    EXPECT_FLOAT_EQ(countDown->renderer->color.a, 1) << "the start signal's fade is undone";
    RunFor(3.9f);
    EXPECT_THAT(notes, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_THAT(Sounds(), ElementsAre("hide_1_countdown", "hide_1_countdown"));

    // A later run in the same scene shows its pictures again.
    countDown->StartCountDown();
    EXPECT_FLOAT_EQ(countDown->renderer->color.a, 1);
    RunFor(4.1f);
    EXPECT_EQ(Shown(), "nothing");
}

TEST_F(CountDownTest, TheGamesTimeScaleDoesNotStretchTheCount) {
    for (const float scale : {0.5f, 2.f}) {
        SCOPED_TRACE(scale);
        notes.clear();
        Time::SetScale(scale);
        countDown->StartCountDown(Note("go"));
        // If the scale applied, the count would last 8 seconds at 0.5 and 2 seconds at 2; the
        // window from 3.95 to 4.05 admits neither.
        RunFor(3.95f);
        EXPECT_THAT(notes, IsEmpty());
        RunFor(0.1f);
        EXPECT_THAT(notes, ElementsAre("go"));
    }
}

}  // namespace
