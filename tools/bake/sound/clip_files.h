#pragma once

#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/sound/wave.h"

namespace Bake {

/// Begins the recipe of every job that makes a clip; raise the number when the code changes how clips sound.
inline constexpr const char* kSoundVersion = "sound 7 ";
inline constexpr const char* kClipIndexFile = "sounds/index.json";

/// `turnsOften` for a short loop, which is encoded more finely.
void WriteClip(const Wave& wave, const Path& jobFolder, const std::string& name, bool turnsOften = false);

/// The JSON object that gives the length in seconds of each clip that those jobs wrote.
std::string MakeClipIndex(const std::vector<Path>& jobFolders);

}  // namespace Bake
