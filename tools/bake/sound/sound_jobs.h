#pragma once

#include "bake/runner.h"

namespace Bake {

/// Bakes the tunes, the effects, the sound tables and the language packs (see docs/sound.md).
void AddSoundJobs(Runner& runner);

}  // namespace Bake
