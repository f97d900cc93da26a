#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace Bake {

/// What one baked clip sounds like in the game, with its row's volume applied.
struct ClipLevels {
    double peakDecibels = 0;
    /// The integrated loudness as baked, in LUFS, and as played, with the row's volume.
    double loudness = 0;
    double playedLoudness = 0;
    /// For a loop: how far its first sample lies from where its end heads, against the largest step that it
    /// takes anywhere from one sample to the next. Above 4, the seam clicks.
    std::optional<double> seamJump;
    /// For a loop: how long it is all but silent round its seam, in seconds, where it would seem to stop.
    std::optional<double> seamGap;
    /// For a loop: the level of its quietest 50 ms as it plays round and round, in dBFS.
    std::optional<double> quietest;
};

ClipLevels MeasureClip(const Wave& wave, double volume, bool loop);

struct MixRow {
    std::string folder;
    std::string key;
    std::string channel;
    ClipLevels levels;
};

/// Every clip of the baked tables under `share` (its `sounds/tables/*.json`), the narration in the language
/// pack folder `narration` (an unpacked `packs/<language>.zip`).
std::vector<MixRow> MeasureMix(const std::filesystem::path& share, const std::filesystem::path& narration);

/// The rows, one clip a line, and then for each folder its music and its speech, and what is wrong with the
/// mix: a clipped clip, a clip more than 1 LU from its channel's loudness, a tune that falls silent, a loop
/// with a gap or a click at its seam, an effect that plays softer than the music, music less than
/// `speechMargin` below the quietest speech of its folder, and music of one folder louder or softer than
/// another's by more than `sceneStep`. Returns the faults.
std::vector<std::string> ReportMix(const std::vector<MixRow>& rows, std::ostream& out,
                                   double speechMargin = 12, double sceneStep = 3);

}  // namespace Bake
