#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/sound/wave.h"

namespace Bake {

struct Language {
    std::string_view name;
    std::string_view voice;  // espeak-ng's; English is understood best in festival's HTS voice
};

inline constexpr std::array<Language, 11> kLanguages = {{
    {"arabic", "ar"},
    {"chinese", "cmn-latn-pinyin"},
    {"english", ""},
    {"french", "fr"},
    {"german", "de"},
    {"indonesian", "id"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"portuguese", "pt-br"},
    {"spanish", "es"},
    {"vietnamese", "vi"},
}};

/// Reads a line of narration aloud. Throws for a text that the voice would garble.
Wave Speak(const std::string& text, const Language& language);

}  // namespace Bake
