/*
 * Measures the clips that the sound tables name and reports those that would stand out in the
 * game. MeasureMix walks the tables, expands rows with several takes, and has MeasureClip work out
 * the levels of each file, with the seam figures for loops. ReportMix checks the rows one by one,
 * and gathers their played loudness by folder and channel on the way. From those ranges it then
 * compares speech with music within a folder, and music across folders. File loudness is held
 * against the channel's target, while played loudness, with the table's volume applied, serves the
 * comparisons between sounds.
 */
#include "bake/sound/mix_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/sound/mastering.h"

namespace Bake {
namespace {

// Windows this far below the clip's loudness are all but silent.
constexpr double kGapBelowLoudnessDecibels = 30;
constexpr double kGapWindowSeconds = 0.02;
// A loop that is all but silent for longer than this round its seam seems to stop at each turn.
constexpr double kLongestSeamGap = 0.1;
// A seam that steps further than the clip ever does from one sample to the next clicks. A steady hum ticks at
// twice its largest step; the encoder's own error at the ends of a clip comes to a fifth of it.
constexpr double kLargestSeamJump = 1;
// Leaves room for the encoder's overshoot; the bake levels below it.
constexpr double kClipDecibels = -0.5;
// How far a clip may lie from its channel's loudness.
constexpr double kLoudnessTolerance = 1;
// Music whose every voice rests for this long, this far down, seems to stop.
constexpr double kSilenceWindowSeconds = 0.05;
// Shorter than the window, so that neighbouring windows overlap and a rest between two steps is
// not missed.
constexpr double kSilenceHopSeconds = 0.01;
constexpr double kSilentDecibels = -55;

double Decibels(double level) {
    // The floor keeps the logarithm finite: a level of zero gives -200.
    return 20 * std::log10(std::max(level, 1e-10));
}

// The end is exclusive, and an empty range gives 0 rather than a division by zero.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1)));
}

/// Takes a table's `file_name` ("bath/bath_1_ball_take1~3") to the files of its clips.
std::vector<std::string> ClipNames(const std::string& fileName) {
    const std::size_t tilde = fileName.rfind('~');
    if (tilde == std::string::npos) return {fileName};
    // The one character before the tilde is the take number and is dropped:
    // "bath/bath_1_ball_take1~3" leaves "bath/bath_1_ball_take", to which 1, 2 and 3 are added in
    // turn.
    const std::string stem = fileName.substr(0, tilde - 1);
    std::vector<std::string> names;
    for (int take = 1; take <= std::stoi(fileName.substr(tilde + 1)); ++take)
        names.push_back(fmt::format("{}{}", stem, take));
    return names;
}

// The limits start the wrong way round, so the first value added becomes both of them, and Any
// tells whether there has been one.
struct Levels {
    double loudest = -1e9;
    double softest = 1e9;
    void Add(double value) {
        loudest = std::max(loudest, value);
        softest = std::min(softest, value);
    }
    bool Any() const { return loudest >= softest; }
};

}  // namespace

ClipLevels MeasureClip(const Wave& wave, double volume, bool loop) {
    const Wave mono = ToMono(wave);
    const std::vector<float>& samples = mono.samples;
    const double loudness = Loudness(wave);
    // The volume is a factor, so in decibels it is added: 0.5 takes a clip of -24 LUFS to about
    // -30 as played.
    ClipLevels levels{.peakDecibels = Decibels(Peak(wave)) + Decibels(volume),
                      .loudness = loudness,
                      .playedLoudness = loudness + Decibels(volume)};
    // The seam figures stay unset for a clip that plays once. Two samples are the least from which
    // the wave's heading can be told.
    if (!loop || samples.size() < 2) return levels;

    // Starts just above zero, so that a wave that never changes does not lead to a division by
    // zero below.
    float largestStep = 1e-6F;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // Carries the line through the last two samples one step on. After 0.1 and 0.2 it expects 0.3;
    // a first sample of 0.25 misses by 0.05, which is a jump of 0.5 if the clip's largest step is
    // 0.1.
    const float heading = 2 * samples[samples.size() - 1] - samples[samples.size() - 2];
    levels.seamJump = std::abs(samples.front() - heading) / largestStep;

    // The quiet windows at the end and those at the start, which follow them as the loop turns.
    const std::size_t window = std::max<std::size_t>(mono.IndexAt(kGapWindowSeconds), 1);
    const std::size_t windows = samples.size() / window;
    // Silence is relative to the clip: at -24 LUFS, a window below -54 dB counts as quiet.
    const auto silent = [&](std::size_t index) {
        return Decibels(Rms(samples, index * window, (index + 1) * window)) <
               loudness - kGapBelowLoudnessDecibels;
    };
    std::size_t quiet = 0;
    while (quiet < windows && silent(windows - 1 - quiet)) ++quiet;
    // Goes on counting from the start of the clip. Three quiet windows at the end and four at the
    // start make 0.14 s. The limit keeps a wholly quiet loop from being counted twice.
    for (std::size_t i = 0; quiet < windows && silent(i); ++i) ++quiet;
    levels.seamGap = static_cast<double>(quiet * window) / mono.rate;

    // Round the seam too: the loop as it plays twice.
    const std::size_t span = std::min(mono.IndexAt(kSilenceWindowSeconds), samples.size());
    // The start is repeated for one window's length, which is enough for windows that begin near
    // the end to run across the seam.
    std::vector<float> twice = samples;
    twice.insert(twice.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(span));
    double quietest = 1;
    for (std::size_t at = 0; at + span <= twice.size(); at += mono.IndexAt(kSilenceHopSeconds))
        quietest = std::min(quietest, Rms(twice, at, at + span));
    levels.quietest = Decibels(quietest) + Decibels(volume);
    return levels;
}

std::vector<MixRow> MeasureMix(const std::filesystem::path& share, const std::filesystem::path& narration) {
    std::vector<MixRow> rows;
    std::set<std::string> measured;
    for (const auto& entry : std::filesystem::directory_iterator(share / "sounds/tables")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const nlohmann::json& row : table.at("datas")) {
            const std::string fileName = row.at("file_name");
            // A file is measured once, with the volume, type and loop setting of the row that
            // names it first; later rows with the same name are passed over.
            if (!measured.insert(fileName).second) continue;
            const bool spoken = row.at("localize");
            for (const std::string& name : ClipNames(fileName)) {
                // Localized clips lie below the narration folder, the others below the share
                // folder. A clip that is not there ends the whole measurement with an error.
                const std::filesystem::path file =
                    (spoken ? narration : share) / "sounds" / (name + "." + row.at("ext").get<std::string>());
                if (!std::filesystem::exists(file)) throw Error(fmt::format("no clip {}", file.string()));
                // Splits at the first slash: "bath/bath_1_ball_take2" gives the folder "bath" and
                // the key "bath_1_ball_take2". A name without a slash makes the second substr
                // throw.
                const std::string folder = name.substr(0, name.find('/'));
                rows.push_back({folder, name.substr(folder.size() + 1), row.at("type"),
                                MeasureClip(ReadWave(file), row.at("volume"), row.at("loop"))});
            }
        }
    }
    // Directory order is unspecified, so sorting gives the report a steady order by folder, then
    // channel, then key.
    std::sort(rows.begin(), rows.end(), [](const MixRow& a, const MixRow& b) {
        return std::tie(a.folder, a.channel, a.key) < std::tie(b.folder, b.channel, b.key);
    });
    return rows;
}

std::vector<std::string> ReportMix(const std::vector<MixRow>& rows, std::ostream& out, double speechMargin,
                                   double sceneStep) {
    std::vector<std::string> faults;
    std::map<std::string, std::map<std::string, Levels>> folders;
    out << fmt::format("{:<10} {:<44} {:<9} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}\n", "folder", "key",
                       "channel", "peak", "LUFS", "played", "gap", "jump", "lowest");
    for (const MixRow& row : rows) {
        const ClipLevels& levels = row.levels;
        const std::string name = row.folder + "/" + row.key;
        folders[row.folder][row.channel].Add(levels.playedLoudness);
        const double target = TargetLoudness(row.channel);
        // Uses the loudness of the file itself, before the table's volume, because the target is
        // what mastering levels towards.
        if (std::abs(levels.loudness - target) > kLoudnessTolerance) {
            faults.push_back(fmt::format("{}: {:.1f} LUFS, {:+.1f} LU from the {} of its channel", name,
                                         levels.loudness, levels.loudness - target, target));
        }
        // The limit is -31 LUFS, from the music's target of -30 and the tolerance of 1. An effect
        // of -24 LUFS passes at volume 0.5, at about -30, and fails at 0.4, at about -32.
        if (row.channel != "Bgm" && row.channel != "Narration" &&
            levels.playedLoudness < TargetLoudness("Bgm") - kLoudnessTolerance) {
            faults.push_back(
                fmt::format("{}: at {:.1f} LUFS, softer than the music", name, levels.playedLoudness));
        }
        std::string seam;
        // MeasureClip sets the three seam figures together, so testing one of them answers for all
        // three.
        if (levels.seamJump) {
            seam =
                fmt::format(" {:6.2f} {:6.2f} {:6.1f}", *levels.seamGap, *levels.seamJump, *levels.quietest);
            // Only music is held to this; the checks for a gap and a click below apply to loops of
            // every channel.
            if (row.channel == "Bgm" && *levels.quietest < kSilentDecibels) {
                faults.push_back(fmt::format("{}: falls silent, to {:.1f} dBFS for {:.2f} s", name,
                                             *levels.quietest, kSilenceWindowSeconds));
            }
            if (*levels.seamGap > kLongestSeamGap)
                faults.push_back(
                    fmt::format("{}/{}: a gap of {:.2f} s", row.folder, row.key, *levels.seamGap));
            if (*levels.seamJump > kLargestSeamJump)
                faults.push_back(fmt::format("{}/{}: its seam clicks", row.folder, row.key));
        }
        if (levels.peakDecibels > kClipDecibels)
            faults.push_back(
                fmt::format("{}/{}: a peak of {:.1f} dB", row.folder, row.key, levels.peakDecibels));
        out << fmt::format("{:<10} {:<44} {:<9} {:6.1f} {:6.1f} {:6.1f}{}\n", row.folder, row.key,
                           row.channel, levels.peakDecibels, levels.loudness, levels.playedLoudness, seam);
    }

    out << fmt::format("\n{:<10} {:>16} {:>16} {:>16} {:>16}\n", "folder", "music", "speech", "effects",
                       "speech - music");
    Levels music;
    for (auto& entry : folders) {
        const std::string& folder = entry.first;
        std::map<std::string, Levels>& channels = entry.second;
        const auto range = [&](const std::string& channel) {
            // Looking up a channel that the folder lacks adds an empty entry, which Any reports as
            // having no values and which prints as a blank.
            const Levels& levels = channels[channel];
            return levels.Any() ? fmt::format("{:7.1f} to {:5.1f}", levels.softest, levels.loudest)
                                : std::string();
        };
        std::string margin;
        if (channels["Bgm"].Any() && channels["Narration"].Any()) {
            // Takes the worst pairing: speech from -17 to -15 over music from -31 to -29 gives -17
            // + 29 = 12 LU.
            const double above = channels["Narration"].softest - channels["Bgm"].loudest;
            margin = fmt::format("{:16.1f}", above);
            if (above < speechMargin)
                faults.push_back(fmt::format("{}: speech only {:.1f} LU above its music", folder, above));
        }
        if (channels["Bgm"].Any()) {
            // Both ends of the folder's range go in, so the spread checked at the end also
            // includes differences within one folder.
            music.Add(channels["Bgm"].loudest);
            music.Add(channels["Bgm"].softest);
        }
        out << fmt::format("{:<10} {:>16} {:>16} {:>16} {}\n", folder, range("Bgm"), range("Narration"),
                           range("Effect"), margin);
    }
    if (music.Any() && music.loudest - music.softest > sceneStep) {
        faults.push_back(fmt::format("the music of one scene is {:.1f} LU louder than another's",
                                     music.loudest - music.softest));
    }
    // Faults are printed after both tables, in the order in which they were found, and returned
    // without the prefix.
    for (const std::string& fault : faults) out << "fault: " << fault << '\n';
    return faults;
}

}  // namespace Bake
