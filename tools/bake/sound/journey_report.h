#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace Bake {

/// What the game played through one journey, as `tendra-drive --record-sound` writes it.
struct Capture {
    Wave mix;
    Wave music;
    Wave speech;
};

/// Reads `file` and the music and speech beside it (`<stem>-Bgm.wav`, `<stem>-Narration.wav`); a channel that
/// never played is silent.
Capture ReadCapture(const std::filesystem::path& file);

struct SceneVisit {
    std::string name;
    double from = 0;
};

/// The scenes that the driver's events (one JSON object a line) show, in order.
std::vector<SceneVisit> ReadScenes(std::istream& events);

/// How one scene of the journey sounded.
struct SceneLevels {
    std::string name;
    double seconds = 0;
    LoudnessFigures mix;
    /// The music while nothing is spoken, and for how long it was heard so; -70 while no music played.
    double music = -70;
    double musicSeconds = 0;
    /// The least that a spoken line stood above whatever played under it, in LU; absent without speech.
    std::optional<double> speechOverRest;
    /// When that line began, in seconds of the journey.
    double worstLineAt = 0;
};

std::vector<SceneLevels> MeasureJourney(const Capture& capture, const std::vector<SceneVisit>& scenes);

/// The scenes, one a line, and what is wrong: music that jumps by more than `musicStep` from one scene to the
/// next (of those whose music is heard alone for three seconds or more), and speech less than `speechMargin`
/// above what plays under it. Returns the faults.
std::vector<std::string> ReportJourney(const std::vector<SceneLevels>& scenes, std::ostream& out,
                                       double musicStep = 3, double speechMargin = 12);

}  // namespace Bake
