#include "bake/sound/mix_report.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Bake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A sine of `hertz` for `seconds`, silent after `soundingSeconds`.
Wave Sine(double hertz, double seconds, double soundingSeconds) {
    Wave wave;
    wave.samples.resize(wave.IndexAt(seconds));
    for (std::size_t i = 0; i < wave.IndexAt(soundingSeconds); ++i)
        wave.samples[i] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hertz * i / wave.rate));
    return wave;
}

TEST(MixReportTest, ALoopsSeamIsMeasuredForGapsAndClicks) {
    struct Case {
        const char* what;
        Wave wave;
        double gap;
        bool clicks;
    };
    const Case cases[] = {
        {"whole waves", Sine(200, 1, 1), 0, false},
        {"a rest at its end", Sine(200, 1, 0.7), 0.3, false},
        {"a wave cut short", Sine(200, 1.003, 1.003), 0, true},
    };
    for (const Case& c : cases) {
        const ClipLevels levels = MeasureClip(c.wave, 1, true);
        EXPECT_NEAR(*levels.seamGap, c.gap, 0.021) << c.what;
        EXPECT_EQ(*levels.seamJump > 4, c.clicks) << c.what;
        EXPECT_NEAR(levels.peakDecibels, 20 * std::log10(0.3), 0.1) << c.what;
    }
    const ClipLevels halved = MeasureClip(Sine(200, 1, 1), 0.5, false);
    EXPECT_NEAR(halved.loudnessDecibels, MeasureClip(Sine(200, 1, 1), 1, false).loudnessDecibels - 6.02,
                0.01);
    EXPECT_FALSE(halved.seamGap);
}

TEST(MixReportTest, FaultsAreSpeechNearTheMusicAStepBetweenScenesAClipAndABadSeam) {
    const auto row = [](const char* folder, const char* key, const char* channel, double loudness,
                        std::optional<double> gap = {}) {
        return MixRow{folder,
                      key,
                      channel,
                      {.peakDecibels = -6,
                       .loudnessDecibels = loudness,
                       .seamJump = gap ? std::optional(0.0) : std::nullopt,
                       .seamGap = gap}};
    };
    std::ostringstream out;
    EXPECT_THAT(
        ReportMix({row("bath", "bgm_bath", "Bgm", -23, 0), row("bath", "narr_1", "Narration", -12),
                   row("walk", "bgm_walk", "Bgm", -22, 0.05), row("walk", "narr_2", "Narration", -13)},
                  out),
        IsEmpty());
    EXPECT_THAT(out.str(), HasSubstr("11.0"));

    std::vector<MixRow> rows{row("bath", "bgm_bath", "Bgm", -23, 0.3),
                             row("bath", "narr_1", "Narration", -19), row("walk", "bgm_walk", "Bgm", -18, 0),
                             row("walk", "pop", "Effect", -18)};
    rows.back().levels.peakDecibels = 0;
    out.str("");
    EXPECT_THAT(ReportMix(rows, out),
                ElementsAre("bath/bgm_bath: a gap of 0.30 s", "walk/pop: a peak of 0.0 dB",
                            "bath: speech only 4.0 dB above its music",
                            "the music of one scene is 5.0 dB louder than another's"));
}

}  // namespace
