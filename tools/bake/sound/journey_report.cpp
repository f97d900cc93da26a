/*
 * Measures how a recorded journey sounded, scene by scene, and reports what is out of balance.
 * ReadCapture loads the full mix with its music and speech channels, and ReadScenes takes the
 * start of each scene from the event log. MeasureJourney cuts the three waves at those times,
 * finds the spoken lines, and measures the music between them and the speech against the rest.
 * ReportJourney prints the figures and compares them with the limits. The event times must count
 * from the start of the recording, as they are used directly as positions in it.
 */
#include "bake/sound/journey_report.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace Bake {
namespace {

// Speech is found where its channel is above this, in windows of this length; pauses shorter than the bridge
// are within a line, and shorter sounds are no line.
constexpr double kSpeakingDecibels = -60;
constexpr double kSpeechWindowSeconds = 0.05;
constexpr double kPauseBridgeSeconds = 0.3;
constexpr double kShortestLineSeconds = 0.3;
// Music must be louder than this to count as present; it equals the value that SceneLevels::music
// starts with.
constexpr double kSilentLoudness = -70;
// A scene passed through on the way to the next has too little music to be compared.
constexpr double kShortestComparedSeconds = 3;

// Both ends are held within the wave, so a stretch that reaches past its end comes back shorter,
// and one wholly beyond it comes back empty.
Wave Slice(const Wave& wave, double from, double to) {
    const std::size_t begin = std::min(wave.IndexAt(from), wave.samples.size());
    const std::size_t end = std::clamp(wave.IndexAt(to), begin, wave.samples.size());
    return {wave.rate, wave.channels,
            std::vector<float>(wave.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                               wave.samples.begin() + static_cast<std::ptrdiff_t>(end))};
}

// The silence takes its rate, channels and length from the other wave, so that later slices of
// both line up.
Wave ReadOrSilence(const std::filesystem::path& file, const Wave& like) {
    if (std::filesystem::exists(file)) return ReadWave(file);
    return {like.rate, like.channels, std::vector<float>(like.samples.size())};
}

struct Span {
    double from;
    double to;
};

/// The stretches in which the speech channel speaks.
std::vector<Span> Lines(const Wave& speech) {
    const Wave mono = ToMono(speech);
    const std::size_t window = std::max<std::size_t>(mono.IndexAt(kSpeechWindowSeconds), 1);
    // Squared, because it is compared with the mean square of a window rather than with its root.
    const double threshold = std::pow(FromDecibels(kSpeakingDecibels), 2);
    std::vector<Span> lines;
    // Windows do not overlap, and a remainder shorter than one window at the end is not examined.
    for (std::size_t at = 0; at + window <= mono.samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += static_cast<double>(mono.samples[i]) * mono.samples[i];
        if (sum / static_cast<double>(window) < threshold) continue;
        const double from = static_cast<double>(at) / mono.rate;
        const double to = static_cast<double>(at + window) / mono.rate;
        // Speech at 1.00 to 1.05 and again at 1.30 to 1.35 leaves a pause of 0.25 s, so it becomes
        // one line from 1.00 to 1.35; a pause of 0.4 s would begin another.
        if (!lines.empty() && from - lines.back().to <= kPauseBridgeSeconds) {
            lines.back().to = to;
        } else {
            lines.push_back({from, to});
        }
    }
    // Short lines go only after the bridging, so that brief words close together survive as one
    // longer line.
    std::erase_if(lines, [](const Span& line) { return line.to - line.from < kShortestLineSeconds; });
    return lines;
}

}  // namespace

Capture ReadCapture(const std::filesystem::path& file) {
    Capture capture{.mix = ReadWave(file)};
    const auto beside = [&](const char* bus) {
        return file.parent_path() / (file.stem().string() + "-" + bus + file.extension().string());
    };
    capture.music = ReadOrSilence(beside("Bgm"), capture.mix);
    capture.speech = ReadOrSilence(beside("Narration"), capture.mix);
    return capture;
}

std::vector<SceneVisit> ReadScenes(std::istream& events) {
    std::vector<SceneVisit> scenes;
    std::string line;
    while (std::getline(events, line)) {
        // Parsing without exceptions turns a malformed line into a value that is no object, which
        // is then skipped. A scene event that lacks its name or time still throws.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "scene")
            scenes.push_back({event.at("name"), event.at("t")});
    }
    return scenes;
}

std::vector<SceneLevels> MeasureJourney(const Capture& capture, const std::vector<SceneVisit>& scenes) {
    std::vector<SceneLevels> levels;
    const double end = capture.mix.Seconds();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const double from = scenes[i].from;
        // A scene lasts until the next one begins, and the last until the mix ends.
        const double to = i + 1 < scenes.size() ? scenes[i + 1].from : end;
        // Two scenes that start at the same moment leave no sound to measure for the first, so the
        // result may hold fewer entries than the visits.
        if (to <= from) continue;
        SceneLevels scene{.name = scenes[i].name, .seconds = to - from};
        scene.mix = MeasureLoudness(Slice(capture.mix, from, to), true);
        const Wave speech = Slice(capture.speech, from, to);
        // These times count from the start of the scene, not of the journey.
        const std::vector<Span> lines = Lines(speech);
        // The music as it sounds on its own: it steps back while a line is spoken.
        Wave music = Slice(capture.music, from, to);
        Wave alone{music.rate, music.channels, {}};
        double since = 0;
        // Joins the music before, between and after the lines: in a scene of 10 s with a line from
        // 2 to 4, the parts 0 to 2 and 4 to 10 make 8 s.
        for (const Span& line : lines) {
            const Wave part = Slice(music, since, line.from);
            alone.samples.insert(alone.samples.end(), part.samples.begin(), part.samples.end());
            since = line.to;
        }
        const Wave rest = Slice(music, since, scene.seconds);
        alone.samples.insert(alone.samples.end(), rest.samples.begin(), rest.samples.end());
        scene.music = MeasureLoudness(alone).integrated;
        scene.musicSeconds = alone.Seconds();
        for (const Span& line : lines) {
            const Wave spoken = Slice(speech, line.from, line.to);
            Wave under = Slice(capture.mix, from + line.from, from + line.to);
            // Taking the speech out of the mix sample by sample leaves what played under it. This
            // needs both waves to share rate, channels and start. Both lengths are checked, as
            // either slice may be the shorter.
            for (std::size_t s = 0; s < under.samples.size() && s < spoken.samples.size(); ++s)
                under.samples[s] -= spoken.samples[s];
            const double margin = Loudness(spoken) - Loudness(under);
            // Keeps the smallest margin: of 15, 9 and 12 LU the 9 stays, with the time of its
            // line.
            if (scene.speechOverRest && *scene.speechOverRest <= margin) continue;
            scene.speechOverRest = margin;
            scene.worstLineAt = from + line.from;
        }
        levels.push_back(scene);
    }
    return levels;
}

std::vector<std::string> ReportJourney(const std::vector<SceneLevels>& scenes, std::ostream& out,
                                       double musicStep, double speechMargin) {
    std::vector<std::string> faults;
    out << fmt::format("{:<14} {:>8} {:>8} {:>6} {:>8} {:>8} {:>14}\n", "scene", "seconds", "LUFS", "LRA",
                       "dBTP", "music", "speech - rest");
    const SceneLevels* lastWithMusic = nullptr;
    for (const SceneLevels& scene : scenes) {
        const bool hasMusic = scene.music > kSilentLoudness;
        out << fmt::format("{:<14} {:8.1f} {:8.1f} {:6.1f} {:8.1f} {:>8} {:>14}\n", scene.name, scene.seconds,
                           scene.mix.integrated, scene.mix.range, scene.mix.truePeak,
                           hasMusic ? fmt::format("{:.1f}", scene.music) : "none",
                           scene.speechOverRest ? fmt::format("{:.1f}", *scene.speechOverRest) : "");
        if (scene.speechOverRest && *scene.speechOverRest < speechMargin) {
            faults.push_back(fmt::format("{}: speech only {:.1f} LU above what plays under it, at {:.1f} s",
                                         scene.name, *scene.speechOverRest, scene.worstLineAt));
        }
        // Scenes passed over here do not become the last with music, so the scenes on either side
        // of them are compared with each other. The speech check stands above this, and so covers
        // them too.
        if (!hasMusic || scene.musicSeconds < kShortestComparedSeconds) continue;
        if (lastWithMusic && std::abs(scene.music - lastWithMusic->music) > musicStep) {
            faults.push_back(fmt::format("{} to {}: the music jumps by {:.1f} LU", lastWithMusic->name,
                                         scene.name, scene.music - lastWithMusic->music));
        }
        lastWithMusic = &scene;
    }
    for (const std::string& fault : faults) out << "fault: " << fault << '\n';
    return faults;
}

}  // namespace Bake
