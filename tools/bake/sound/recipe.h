#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/voice.h"
#include "bake/sound/wave.h"

namespace Bake {

/// How an effect is made. docs/sound.md explains each field.
struct Recipe {
    enum class Kind { Use, Layers, Notes, Sox, Voice };

    Kind kind = Kind::Use;
    std::string text;  // the name, notes, sox effects or voice script
    std::vector<Recipe> layers;
    int program = 0;
    double step = 0.1;
    std::string speaker;
    std::optional<double> length;
    double pitch = 0;
    double speed = 1;
    double every = 0;
    int repeat = 0;
    double scatter = 0;
    double rise = 0;
    double at = 0;
    double gain = 0;
};

/// The named recipes and the speakers that all folders share.
struct RecipeLibrary {
    std::map<std::string, Recipe> recipes;
    std::map<std::string, Speaker> speakers;

    const Recipe& Find(const std::string& name) const;
    const Speaker& FindSpeaker(const std::string& name) const;

    /// All that decides how a recipe sounds, as text: equal texts, equal clips. Throws for an unknown or
    /// circular name.
    std::string Describe(const Recipe& recipe) const;
    bool HasVoice(const Recipe& recipe) const;
    /// The length that the recipe, or the one it uses, asks for.
    std::optional<double> LengthOf(const Recipe& recipe) const;
};

/// Makes the recipe's sound. Steady sounds run a little past their length, so that they can be folded into a
/// loop.
Wave Cook(const Recipe& recipe, const RecipeLibrary& library);

}  // namespace Bake
