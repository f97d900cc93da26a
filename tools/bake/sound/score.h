#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/sound/wave.h"

namespace Bake {

struct Performance {
    Wave wave;       // stereo, with the ring of the last notes
    double seconds;  // up to the end of the last bar
};

/// Plays a tune in ABC notation on the General MIDI soundfont. A mistake in the notation throws.
Performance PlayScore(const std::string& abc);

/// Plays a few notes on one instrument; a plain note lasts `step` seconds.
Wave PlayPhrase(const std::string& notes, int program, double step, int transpose);

std::optional<int> ProgramOfInstrument(std::string_view name);

}  // namespace Bake
