#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/sound/recipe.h"

namespace Bake {

/// One row of a sound table.
struct SoundRow {
    std::string key;
    std::string folder;
    std::string type = "Effect";
    std::string fileName;
    bool localize = false;
    bool loop = false;
    double delay = 0;
    double interval = 0;
    double volume = 1;
    int overlap = 1;
};

struct EffectClip {
    std::string name;
    Recipe recipe;
    std::string channel;
    bool gapless;
};

struct NarrationLine {
    std::string key;
    std::string clipName;
    std::map<std::string, std::string> texts;  // by language
};

/// What one sounds.toml or narration.toml asks for.
struct SoundFile {
    std::vector<std::string> includes;
    std::vector<SoundRow> rows;
    std::vector<EffectClip> effects;
    std::vector<NarrationLine> lines;
};

/// Each throws for a mistake, naming the key.
RecipeLibrary ParseRecipeLibrary(const std::string& toml);
SoundFile ParseSounds(const std::string& toml, const std::string& folder, const RecipeLibrary& library);
SoundFile ParseNarration(const std::string& toml, const std::string& folder);

}  // namespace Bake
