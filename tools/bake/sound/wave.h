#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Bake {

inline constexpr int kSampleRate = 44100;

/// Sound being worked on: interleaved samples, full scale at 1.
struct Wave {
    int rate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
    /// Where in `samples` the frame at that time begins.
    std::size_t IndexAt(double seconds) const;
};

double FromDecibels(double decibels);
double FromSemitones(double semitones);

float Peak(const Wave& wave);
/// How loud a sound is heard, gated as broadcasters measure it: in LUFS, and for the range and the peak in LU
/// and dBFS. A silent sound is at the floor of -70 LUFS.
struct LoudnessFigures {
    double integrated = -70;
    double range = 0;
    double truePeak = -100;
};
LoudnessFigures MeasureLoudness(const Wave& wave, bool truePeak = false);
/// The integrated loudness, in LUFS.
double Loudness(const Wave& wave);
/// Whether the wave has been flattened against full scale.
bool IsClipped(const Wave& wave);

void Amplify(Wave& wave, double factor);
void MixInto(Wave& mix, const Wave& wave, double atSeconds);
/// Equal-power fades, so that a fade-out laid over a fade-in keeps noise steady.
void Fade(Wave& wave, double inSeconds, double outSeconds);
void TrimSilence(Wave& wave);
/// Makes a loop of that length: whatever rings on past the end is heard over the beginning.
void FoldTail(Wave& wave, double seconds);
/// Bends the start of a loop, over a few milliseconds, to go on from where its end heads, so that the seam
/// does not click.
void CloseSeam(Wave& wave);
Wave ToMono(const Wave& wave);
/// Plays the wave faster or slower, as a tape would.
Wave Repitch(const Wave& wave, double semitones);
Wave Resample(const Wave& wave, int rate);

Wave ReadWave(const std::filesystem::path& file);
inline constexpr double kOggQuality = 0.3;
/// The encoder errs most at the ends of a clip, where a short loop turns again and again.
inline constexpr double kFineOggQuality = 0.8;
void WriteOgg(const Wave& wave, const std::filesystem::path& file, double quality = kOggQuality);
double SecondsOfFile(const std::filesystem::path& file);

}  // namespace Bake
