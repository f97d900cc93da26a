#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <samplerate.h>
#include <sndfile.hh>

#include "bake/files.h"

namespace Bake {
namespace {

constexpr double kLoudnessWindowSeconds = 0.2;
constexpr double kPresenceHertz = 1500;
constexpr double kRumbleHertz = 100;
constexpr float kFullScale = 0.9999F;
constexpr int kClippedRun = 8;
constexpr double kSilenceBelowPeakDecibels = -46;
constexpr double kOggQuality = 0.3;
constexpr double kSeamSeconds = 0.005;
// The encoder puts each block that it is handed on the stack.
constexpr std::size_t kOggBlockSamples = 8192;

SndfileHandle OpenForReading(const std::filesystem::path& file) {
    SndfileHandle handle(file.c_str());
    if (handle.error() != 0) {
        throw Error(fmt::format("cannot read {}: {}", file.string(), handle.strError()));
    }
    return handle;
}

}  // namespace

std::size_t Wave::IndexAt(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * rate) * channels);
}

double FromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double FromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (float sample : wave.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Wave& wave) {
    const Wave mono = ToMono(wave);
    const auto smoothing = [&](double hertz) {
        return 1 - std::exp(-2 * std::numbers::pi * hertz / mono.rate);
    };
    const double presence = smoothing(kPresenceHertz);
    const double rumble = smoothing(kRumbleHertz);
    const std::size_t window = mono.IndexAt(kLoudnessWindowSeconds);

    std::vector<double> power(mono.samples.size());
    double belowPresence = 0;
    double belowRumble = 0;
    double sum = 0;
    double loudest = 1e-20;
    for (std::size_t i = 0; i < power.size(); ++i) {
        const double sample = mono.samples[i];
        belowPresence += presence * (sample - belowPresence);
        belowRumble += rumble * (sample - belowRumble);
        const double weighted = (sample - belowRumble) + (sample - belowPresence);
        power[i] = weighted * weighted;
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / static_cast<double>(window));
}

bool IsClipped(const Wave& wave) {
    const auto flat = [](float sample, float limit) { return std::abs(sample) >= limit; };
    return std::search_n(wave.samples.begin(), wave.samples.end(), kClippedRun, kFullScale, flat) !=
           wave.samples.end();
}

void Amplify(Wave& wave, double factor) {
    for (float& sample : wave.samples) sample *= static_cast<float>(factor);
}

void MixInto(Wave& mix, const Wave& wave, double atSeconds) {
    const std::size_t start = mix.IndexAt(atSeconds);
    mix.samples.resize(std::max(mix.samples.size(), start + wave.samples.size()));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) mix.samples[start + i] += wave.samples[i];
}

void Fade(Wave& wave, double inSeconds, double outSeconds) {
    const auto ramp = [&](auto sample, double seconds) {
        const std::size_t count = std::min(wave.IndexAt(seconds), wave.samples.size());
        for (std::size_t i = 0; i < count; ++i, ++sample) {
            const double progress = static_cast<double>(i) / static_cast<double>(count);
            *sample *= static_cast<float>(std::sin(progress * std::numbers::pi / 2));
        }
    };
    ramp(wave.samples.begin(), inSeconds);
    ramp(wave.samples.rbegin(), outSeconds);
}

void TrimSilence(Wave& wave) {
    const double floor = Peak(wave) * FromDecibels(kSilenceBelowPeakDecibels);
    const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
    auto& samples = wave.samples;
    const auto trailing = std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin();
    samples.erase(samples.end() - (trailing - trailing % wave.channels), samples.end());
    const auto leading = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + (leading - leading % wave.channels));
}

void FoldTail(Wave& wave, double seconds) {
    const std::size_t size = wave.IndexAt(seconds);
    for (std::size_t i = size; i < wave.samples.size(); ++i) wave.samples[i % size] += wave.samples[i];
    wave.samples.resize(size);
}

void CloseSeam(Wave& wave) {
    const auto channels = static_cast<std::size_t>(wave.channels);
    const std::size_t frames = wave.Frames();
    const std::size_t span = std::min(wave.IndexAt(kSeamSeconds) / channels, frames / 2);
    if (frames < 3 || span == 0) return;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const auto at = [&](std::size_t frame) -> float& { return wave.samples[frame * channels + channel]; };
        const float offset = 2 * at(frames - 1) - at(frames - 2) - at(0);
        for (std::size_t i = 0; i < span; ++i)
            at(i) += offset * static_cast<float>(span - i) / static_cast<float>(span);
    }
}

Wave ToMono(const Wave& wave) {
    Wave mono{wave.rate, 1, std::vector<float>(wave.Frames())};
    const auto channels = static_cast<std::size_t>(wave.channels);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        mono.samples[i / channels] += wave.samples[i] / static_cast<float>(channels);
    }
    return mono;
}

Wave Repitch(const Wave& wave, double semitones) {
    if (semitones == 0 || wave.samples.empty()) return wave;
    const double ratio = FromSemitones(-semitones);
    Wave result{wave.rate, wave.channels, {}};
    result.samples.resize(result.IndexAt(wave.Seconds() * ratio));
    SRC_DATA job{};
    job.data_in = wave.samples.data();
    job.input_frames = static_cast<long>(wave.Frames());
    job.data_out = result.samples.data();
    job.output_frames = static_cast<long>(result.Frames());
    job.src_ratio = ratio;
    if (const int error = src_simple(&job, SRC_SINC_FASTEST, wave.channels)) {
        throw Error(fmt::format("cannot shift by {} semitones: {}", semitones, src_strerror(error)));
    }
    return result;
}

Wave ReadWave(const std::filesystem::path& file) {
    SndfileHandle handle = OpenForReading(file);
    Wave wave{handle.samplerate(), handle.channels(), {}};
    wave.samples.resize(static_cast<std::size_t>(handle.frames() * handle.channels()));
    handle.readf(wave.samples.data(), handle.frames());
    return wave;
}

void WriteOgg(const Wave& wave, const std::filesystem::path& file) {
    SndfileHandle handle(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, wave.channels, wave.rate);
    double quality = kOggQuality;
    handle.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t at = 0; at < wave.samples.size(); at += kOggBlockSamples) {
        const auto count = static_cast<sf_count_t>(std::min(kOggBlockSamples, wave.samples.size() - at));
        if (handle.write(&wave.samples[at], count) != count) {
            throw Error(fmt::format("cannot write {}: {}", file.string(), handle.strError()));
        }
    }
}

double SecondsOfFile(const std::filesystem::path& file) {
    const SndfileHandle handle = OpenForReading(file);
    return static_cast<double>(handle.frames()) / handle.samplerate();
}

}  // namespace Bake
