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
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.012;

double TargetLoudness(std::string_view channel) {
    if (channel == "Narration") return -12;
    if (channel == "Bgm") return -23;
    return channel == "UI" ? -20 : -18;
}

}  // namespace

void RequireSound(const Wave& wave) {
    if (Peak(wave) < kSilentPeak) throw Error("the clip is silent");
    if (IsClipped(wave)) throw Error("the clip is clipped (in a sox recipe, put `vol 0.3` after `synth`)");
    const double sum = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0);
    if (std::abs(sum) / static_cast<double>(wave.samples.size()) > Peak(wave) * kStuckOffset) {
        throw Error("the clip is silent but for a thump (in a sox recipe, write a falling sweep as 900:300)");
    }
}

Wave Master(Wave wave, std::string_view channel, std::optional<double> loopSeconds) {
    if (loopSeconds) {
        FoldTail(wave, *loopSeconds);
    } else {
        TrimSilence(wave);
        Fade(wave, kFadeInSeconds, kFadeOutSeconds);
    }
    if (Peak(wave) < kSilentPeak) throw Error("the clip is silent");
    Amplify(wave,
            std::min(FromDecibels(TargetLoudness(channel) - Loudness(wave)), kPeakCeiling / Peak(wave)));
    return wave;
}

}  // namespace Bake
