#pragma once

#include <string>

#include "bake/sound/wave.h"

namespace Bake {

struct Speaker {
    double hertz = 0;     // the resting pitch
    double formants = 1;  // above 1 for a throat shorter than a grown woman's
};

/// Sings wordless sounds such as "h:40 a:150:4>1 _:60" (see docs/sound.md). A mistake in the script throws.
Wave Vocalize(const std::string& script, const Speaker& speaker, double semitones, double speed);

}  // namespace Bake
