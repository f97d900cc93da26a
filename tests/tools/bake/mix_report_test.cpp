/*
 * Checks the sound report in two stages. MeasureClip is given synthetic sines whose levels, gaps
 * and seams can be worked out by hand, and ReportMix is given rows of made-up levels, so that its
 * verdicts are tested without any audio.
 */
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
    // The new samples are zero, so whatever lies after the sounding part is silence.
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
    // At 200 Hz, 1 s holds 200 whole waves and 0.7 s holds 140, so both stop at a zero crossing.
    // 1.003 s holds 200.6 waves: the last sample is near 0.3 * sin(216 degrees) = -0.18, and the
    // loop jumps from there to 0.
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
    // Volume 0.5 lowers the played loudness by 20 * log10(0.5) = -6.02 dB and leaves the clip's
    // own loudness alone. Measured as no loop, it has no seam gap.
    const ClipLevels halved = MeasureClip(Sine(200, 1, 1), 0.5, false);
    EXPECT_NEAR(halved.playedLoudness, halved.loudness - 6.02, 0.01);
    EXPECT_NEAR(halved.loudness, MeasureClip(Sine(200, 1, 1), 1, false).loudness, 0.01);
    EXPECT_FALSE(halved.seamGap);
}

TEST(MixReportTest, ATuneWhoseBandRestsFallsSilentAndSoDoesItsSeam) {
    // A rest of 60 ms in every voice, inside the loop or at its end.
    Wave inside = Sine(200, 1, 1);
    std::fill(inside.samples.begin() + inside.IndexAt(0.5), inside.samples.begin() + inside.IndexAt(0.56),
              0.F);
    // The sine stops after 188 whole waves, leaving the last 60 ms silent up to the seam.
    const Wave acrossSeam = Sine(200, 1, 0.94);
    Wave held = Sine(200, 1, 1);
    for (float& sample : held.samples) sample *= 0.01F;  // -50 dBFS: soft, but sounding
    EXPECT_LT(*MeasureClip(inside, 1, true).quietest, -55);
    EXPECT_LT(*MeasureClip(acrossSeam, 1, true).quietest, -55);
    EXPECT_GT(*MeasureClip(held, 1, true).quietest, -55);
}

TEST(MixReportTest, FaultsAreClipsOffTargetSilencesSpeechNearTheMusicAStepBetweenScenesAClipAndABadSeam) {
    // A row with a gap stands for a loop and also gets a seam jump and a quietest level that raise
    // no fault. Without one, all three stay empty.
    const auto row = [](const char* folder, const char* key, const char* channel, double loudness,
                        std::optional<double> gap = {}, double volume = 1) {
        const double played = loudness + 20 * std::log10(volume);
        return MixRow{folder,
                      key,
                      channel,
                      {.peakDecibels = -6,
                       .loudness = loudness,
                       .playedLoudness = played,
                       .seamJump = gap ? std::optional(0.0) : std::nullopt,
                       .seamGap = gap,
                       .quietest = gap ? std::optional(-40.0) : std::nullopt}};
    };
    std::ostringstream out;
    // Everything here is within bounds: speech stands 14 LU above the music in the bath and 13 in
    // the walk, the two tunes differ by 0.5 LU, and a gap of 0.05 s passes.
    EXPECT_THAT(
        ReportMix({row("bath", "bgm_bath", "Bgm", -30, 0), row("bath", "narr_1", "Narration", -16),
                   row("bath", "pour", "Effect", -24, {}, 0.5), row("walk", "bgm_walk", "Bgm", -29.5, 0.05),
                   row("walk", "narr_2", "Narration", -16.5)},
                  out),
        IsEmpty());
    // The walk's speech over its music: -16.5 - (-29.5) = 13.0.
    EXPECT_THAT(out.str(), HasSubstr("13.0"));

    std::vector<MixRow> rows{row("bath", "bgm_bath", "Bgm", -30, 0.3),
                             row("bath", "narr_1", "Narration", -20),
                             row("walk", "bgm_walk", "Bgm", -26.5, 0), row("walk", "pop", "Effect", -24),
                             row("walk", "gift", "Effect", -24, {}, 0.3)};
    // These indices follow the order above: 2 is bgm_walk and 3 is pop.
    rows[2].levels.quietest = -60;
    rows[3].levels.peakDecibels = 0;
    out.str("");
    // Faults of single clips come first, in row order, then those of a scene, then those between
    // scenes. The gift plays at -24 + 20 * log10(0.3) = -34.5, below the walk's music at -26.5.
    // The bath's speech is -20 - (-30) = 10 LU above its music, and the tunes differ by 3.5.
    EXPECT_THAT(ReportMix(rows, out),
                ElementsAre("bath/bgm_bath: a gap of 0.30 s",
                            "bath/narr_1: -20.0 LUFS, -4.0 LU from the -16 of its channel",
                            "walk/bgm_walk: -26.5 LUFS, +3.5 LU from the -30 of its channel",
                            "walk/bgm_walk: falls silent, to -60.0 dBFS for 0.05 s",
                            "walk/pop: a peak of 0.0 dB", "walk/gift: at -34.5 LUFS, softer than the music",
                            "bath: speech only 10.0 LU above its music",
                            "the music of one scene is 3.5 LU louder than another's"));
}

}  // namespace
