#pragma once

#include <optional>
#include <string_view>

#include "bake/sound/wave.h"

namespace Bake {

/// Throws when a wave, as it came from a synthesiser or a recording, is silent or clipped.
void RequireSound(const Wave& wave);

/// The integrated loudness, in LUFS, that the bake gives each clip of a channel.
double TargetLoudness(std::string_view channel);

/// Readies a clip for the game: as loud as the others of its channel, and without a click at its ends or, for
/// a loop, at its seam.
Wave Master(Wave wave, std::string_view channel, std::optional<double> loopSeconds = {});

}  // namespace Bake
