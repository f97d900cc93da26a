#pragma once

#include <map>

#include "bake/runner.h"
#include "bake/sound/sound_sources.h"

namespace Bake {

/// Makes the narration of `files` in every language, and packs each language with the files of
/// lang/<language>/.
void AddPackJobs(Runner& runner, const std::map<Path, SoundFile>& files);

}  // namespace Bake
