#include "bake/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/files.h"

namespace Bake {
namespace {

constexpr float kSilentPeak = 0.001F;
// A mean this far from zero, as a share of the peak, is a wave that does not swing.
constexpr double kStuckOffset = 0.25;
// Leaves room for the encoder's overshoot and for speech, an effect and music at once.
constexpr double kPeakCeiling = 0.7;
// A short effect is heard by its peaks; it is sharp beside its loudness, and may come nearer full scale.
constexpr double kEffectPeakCeiling = 0.89;
// Levelling a clip that has been limited again comes nearer its target each time.
constexpr int kLevellingRounds = 8;
constexpr double kNearEnough = 0.2;
constexpr double kLimiterSeconds = 0.06;
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.012;

/// Turns the level down smoothly around each sample that is above the ceiling.
void LimitPeaks(Wave& wave, double ceiling) {
    std::vector<double> gains;
    for (const float sample : wave.samples)
        gains.push_back(ceiling / std::max<double>(std::abs(sample), ceiling));
    const double slope = 1 / static_cast<double>(wave.IndexAt(kLimiterSeconds));
    for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + slope);
    for (std::size_t i = gains.size() - 1; i > 0; --i)
        gains[i - 1] = std::min(gains[i - 1], gains[i] + slope);
    for (std::size_t i = 0; i < gains.size(); ++i) wave.samples[i] *= static_cast<float>(gains[i]);
}

}  // namespace

double TargetLoudness(std::string_view channel) {
    if (channel == "Narration") return -16;
    if (channel == "Bgm") return -30;
    return -24;
}

void RequireSound(const Wave& wave) {
    if (Peak(wave) < kSilentPeak) throw Error("the clip is silent");
    if (IsClipped(wave)) throw Error("the clip is clipped (in a sox recipe, put `vol 0.3` after `synth`)");
    const double sum = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0);
    if (std::abs(sum) / static_cast<double>(wave.samples.size()) > Peak(wave) * kStuckOffset) {
        throw Error("the clip is silent but for a thump (in a sox recipe, write a falling sweep as 900:300)");
    }
}

Wave Master(Wave wave, std::string_view channel, std::optional<double> loopSeconds) {
    wave = Resample(wave, kSampleRate);
    if (loopSeconds) {
        FoldTail(wave, *loopSeconds);
        CloseSeam(wave);
    } else {
        TrimSilence(wave);
        Fade(wave, kFadeInSeconds, kFadeOutSeconds);
    }
    if (Peak(wave) < kSilentPeak) throw Error("the clip is silent");
    // Sharp peaks are limited so that the rest of a clip can be as loud as the others.
    for (int round = 0; round < kLevellingRounds; ++round) {
        const double shortfall = TargetLoudness(channel) - Loudness(wave);
        if (std::abs(shortfall) < kNearEnough) break;
        Amplify(wave, FromDecibels(shortfall));
        LimitPeaks(wave, channel == "Effect" || channel == "UI" ? kEffectPeakCeiling : kPeakCeiling);
    }
    return wave;
}

}  // namespace Bake
