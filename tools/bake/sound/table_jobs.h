#pragma once

#include <map>

#include "bake/runner.h"
#include "bake/sound/sound_sources.h"

namespace Bake {

/// Writes a sound table for each folder that has sounds in or below it. `files` is keyed by source path.
void AddTableJobs(Runner& runner, const std::map<Path, SoundFile>& files);

}  // namespace Bake
