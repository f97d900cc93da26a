/*
 * Measures, edits, resamples, reads and writes waves whose samples are interleaved by channel.
 * IndexAt is the shared way from seconds to a place in the samples, and it lands on the start of a
 * frame, so cuts and mixes keep the channels in step. Most edits change the wave in place, while
 * Repitch, Resample and ToMono return a new one. Failures of the audio libraries become Errors.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <ebur128.h>
#include <fmt/core.h>
#include <samplerate.h>
#include <sndfile.hh>

#include "bake/files.h"

namespace Bake {
namespace {

// The length of one gating block.
constexpr double kShortestMeasuredSeconds = 0.4;
constexpr float kFullScale = 0.9999F;
// Counted in interleaved samples, so in stereo a run of 8 spans only four frames.
constexpr int kClippedRun = 8;
constexpr double kSilenceBelowPeakDecibels = -46;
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
    // Rounds to whole frames before multiplying by the channels: half a second of stereo at 44100
    // hertz is 22050 frames and index 44100. Negative times give 0.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * rate) * channels);
}

double FromDecibels(double decibels) {
    // These are amplitude decibels: 20 is a factor of 10, and -6 is about one half.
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

LoudnessFigures MeasureLoudness(const Wave& wave, bool truePeak) {
    const auto channels = static_cast<unsigned>(wave.channels);
    const int mode = EBUR128_MODE_I | EBUR128_MODE_LRA | (truePeak ? EBUR128_MODE_TRUE_PEAK : 0);
    // ebur128_destroy wants the address of a pointer, so the deleter hands it the address of its
    // own parameter.
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(channels, static_cast<unsigned long>(wave.rate), mode),
        [](ebur128_state* owned) { ebur128_destroy(&owned); });
    if (!state) throw Error("cannot measure loudness");
    // A sound shorter than one block is heard as that block, with silence after it.
    std::vector<float> samples = wave.samples;
    // Pads a copy with zeros and never shortens it, so the caller's wave stays as it is.
    samples.resize(std::max(samples.size(), wave.IndexAt(kShortestMeasuredSeconds)));
    ebur128_add_frames_float(state.get(), samples.data(), samples.size() / channels);

    LoudnessFigures figures;
    double value = 0;
    // Silence measures as minus infinity. The figure then keeps its default, so callers do not
    // meet an infinite value here.
    if (ebur128_loudness_global(state.get(), &value) == EBUR128_SUCCESS && std::isfinite(value))
        figures.integrated = value;
    if (ebur128_loudness_range(state.get(), &value) == EBUR128_SUCCESS && std::isfinite(value))
        figures.range = value;
    if (truePeak) {
        double peak = 0;
        for (unsigned channel = 0; channel < channels; ++channel) {
            if (ebur128_true_peak(state.get(), channel, &value) == EBUR128_SUCCESS)
                peak = std::max(peak, value);
        }
        // The lower bound turns a peak of 0 into -200 decibels, where the logarithm would give
        // minus infinity.
        figures.truePeak = 20 * std::log10(std::max(peak, 1e-10));
    }
    return figures;
}

double Loudness(const Wave& wave) {
    return MeasureLoudness(wave).integrated;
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
    // The mix grows as needed but never shrinks, and new room starts as silence. Samples are added
    // by index, so both waves must share rate and channel count.
    mix.samples.resize(std::max(mix.samples.size(), start + wave.samples.size()));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) mix.samples[start + i] += wave.samples[i];
}

void Fade(Wave& wave, double inSeconds, double outSeconds) {
    const auto ramp = [&](auto sample, double seconds) {
        // A fade longer than the wave is squeezed to fit it.
        const std::size_t count = std::min(wave.IndexAt(seconds), wave.samples.size());
        for (std::size_t i = 0; i < count; ++i, ++sample) {
            // Progress runs from 0 to just under 1 along a quarter of a sine, so the outermost
            // sample becomes 0. The reversed iterator below turns the same ramp into a fade-out.
            const double progress = static_cast<double>(i) / static_cast<double>(count);
            *sample *= static_cast<float>(std::sin(progress * std::numbers::pi / 2));
        }
    };
    ramp(wave.samples.begin(), inSeconds);
    ramp(wave.samples.rbegin(), outSeconds);
}

void TrimSilence(Wave& wave) {
    // -46 decibels is about 0.005 of the peak. In pure silence the floor is 0 and nothing exceeds
    // it, so the whole wave goes.
    const double floor = Peak(wave) * FromDecibels(kSilenceBelowPeakDecibels);
    const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
    auto& samples = wave.samples;
    const auto trailing = std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin();
    // Only whole frames are cut: with 5 silent samples at the end of a stereo wave, 4 are removed,
    // and the channels stay in order.
    samples.erase(samples.end() - (trailing - trailing % wave.channels), samples.end());
    const auto leading = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + (leading - leading % wave.channels));
}

void FoldTail(Wave& wave, double seconds) {
    const std::size_t size = wave.IndexAt(seconds);
    // Lays what rings on past the loop's end over its start: with a size of 100, samples 130 and
    // 230 are both added to sample 30. A wave shorter than the loop is padded with silence
    // instead.
    for (std::size_t i = size; i < wave.samples.size(); ++i) wave.samples[i % size] += wave.samples[i];
    wave.samples.resize(size);
}

void CloseSeam(Wave& wave) {
    const auto channels = static_cast<std::size_t>(wave.channels);
    const std::size_t frames = wave.Frames();
    // Half the frames at most, so the correction leaves alone the last two frames, from which it
    // is derived.
    const std::size_t span = std::min(wave.IndexAt(kSeamSeconds) / channels, frames / 2);
    if (frames < 3 || span == 0) return;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const auto at = [&](std::size_t frame) -> float& { return wave.samples[frame * channels + channel]; };
        // Extends the line through the last two frames and compares it with the first. After 0.2
        // and 0.3 the next would be 0.4, so a start at 0.1 has an offset of 0.3. It is added in
        // full to the first frame and tapers off over the span.
        const float offset = 2 * at(frames - 1) - at(frames - 2) - at(0);
        for (std::size_t i = 0; i < span; ++i)
            at(i) += offset * static_cast<float>(span - i) / static_cast<float>(span);
    }
}

Wave ToMono(const Wave& wave) {
    Wave mono{wave.rate, 1, std::vector<float>(wave.Frames())};
    const auto channels = static_cast<std::size_t>(wave.channels);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // Averages the channels, so the result cannot exceed the loudest of them.
        mono.samples[i / channels] += wave.samples[i] / static_cast<float>(channels);
    }
    return mono;
}

namespace {

Wave Stretch(const Wave& wave, double ratio, int rate) {
    Wave result{rate, wave.channels, {}};
    result.samples.resize(result.IndexAt(wave.Seconds() * ratio));
    SRC_DATA job{};
    job.data_in = wave.samples.data();
    job.input_frames = static_cast<long>(wave.Frames());
    job.data_out = result.samples.data();
    job.output_frames = static_cast<long>(result.Frames());
    // The library wants output frames per input frame, so a change of rate counts as well as the
    // change of length.
    job.src_ratio = ratio * rate / wave.rate;
    if (const int error = src_simple(&job, SRC_SINC_FASTEST, wave.channels)) {
        throw Error(fmt::format("cannot resample: {}", src_strerror(error)));
    }
    return result;
}

}  // namespace

Wave Repitch(const Wave& wave, double semitones) {
    if (semitones == 0 || wave.samples.empty()) return wave;
    // Works like a tape played faster: 12 semitones up gives a ratio of 0.5, half the frames at
    // the same rate, so the sound is an octave higher and half as long.
    return Stretch(wave, FromSemitones(-semitones), wave.rate);
}

Wave Resample(const Wave& wave, int rate) {
    if (wave.rate == rate || wave.samples.empty()) return wave;
    return Stretch(wave, 1, rate);
}

Wave ReadWave(const std::filesystem::path& file) {
    SndfileHandle handle = OpenForReading(file);
    Wave wave{handle.samplerate(), handle.channels(), {}};
    wave.samples.resize(static_cast<std::size_t>(handle.frames() * handle.channels()));
    handle.readf(wave.samples.data(), handle.frames());
    return wave;
}

void WriteOgg(const Wave& wave, const std::filesystem::path& file, double quality) {
    SndfileHandle handle(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, wave.channels, wave.rate);
    // The quality must be set before the first write, after which the encoder no longer accepts
    // it.
    handle.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t at = 0; at < wave.samples.size(); at += kOggBlockSamples) {
        const auto count = static_cast<sf_count_t>(std::min(kOggBlockSamples, wave.samples.size() - at));
        // A short count also covers a file that could not be opened, as nothing is written then.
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
