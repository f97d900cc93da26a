#include "bake/sound/journey_report.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Bake;
using testing::ElementsAre;

namespace {

/// Adds a stereo tone of `hertz` at `decibels` (of its peak) from `from` to `to` seconds.
void AddTone(Wave& wave, double hertz, double decibels, double from, double to) {
    const double amplitude = FromDecibels(decibels);
    for (std::size_t frame = wave.IndexAt(from) / 2; frame < wave.IndexAt(to) / 2; ++frame) {
        const auto sample =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * frame / wave.rate));
        wave.samples[frame * 2] += sample;
        wave.samples[frame * 2 + 1] += sample;
    }
}

TEST(JourneyReportTest, EachSceneHasItsLoudnessItsMusicAloneAndItsSpeechOverWhatPlaysUnderIt) {
    const Wave silence{kSampleRate, 2, std::vector<float>(Wave{kSampleRate, 2, {}}.IndexAt(20))};
    Capture capture{silence, silence, silence};
    // The play room's music, stepping back by 10 dB under a line; then a louder bath.
    AddTone(capture.music, 300, -30, 0, 4);
    AddTone(capture.music, 300, -40, 4, 6);
    AddTone(capture.music, 300, -30, 6, 10);
    AddTone(capture.music, 300, -25, 10, 20);
    AddTone(capture.speech, 1000, -20, 4, 6);
    for (std::size_t i = 0; i < silence.samples.size(); ++i)
        capture.mix.samples[i] = capture.music.samples[i] + capture.speech.samples[i];

    const std::vector<SceneLevels> scenes = MeasureJourney(capture, {{"lobby", 0}, {"bath", 10}});
    ASSERT_EQ(scenes.size(), 2U);
    EXPECT_EQ(scenes[0].seconds, 10);
    EXPECT_NEAR(scenes[0].music - scenes[1].music, -5, 0.2);
    EXPECT_NEAR(scenes[0].musicSeconds, 8, 0.1);
    // The line stands 20 dB above the music under it, and the ear hears 1000 Hz a little louder than 300.
    ASSERT_TRUE(scenes[0].speechOverRest);
    EXPECT_NEAR(*scenes[0].speechOverRest, 20.5, 1);
    EXPECT_NEAR(scenes[0].worstLineAt, 4, 0.1);
    EXPECT_FALSE(scenes[1].speechOverRest);
    EXPECT_NEAR(scenes[1].mix.truePeak, -25, 0.5);

    std::ostringstream out;
    EXPECT_THAT(ReportJourney(scenes, out, 3, 22), ElementsAre(testing::StartsWith("lobby: speech only 20."),
                                                               "lobby to bath: the music jumps by 5.0 LU"));
    EXPECT_TRUE(ReportJourney(scenes, out, 6, 12).empty());
}

}  // namespace
