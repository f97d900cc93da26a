/*
 * Finds which language to use and translates between locale names, lower-case language names and
 * their titles, all from one table. The player's setting comes first, then the environment, then
 * plain English by way of the "C" locale. Names are not stored but made from the titles, so a
 * title must be plain ASCII.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/settings.h"

namespace Engine {
namespace {

struct Language {
    std::string_view locale;
    std::string_view title;
};

// clang-format off
constexpr Language kLanguages[] = {
    {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"}, {"zh_MO", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh", "Chinese"},
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"}, {"en", "English"}, {"es", "Spanish"},
    {"et", "Estonian"}, {"eu", "Basque"}, {"fi", "Finnish"}, {"fo", "Faroese"}, {"fr", "French"},
    {"he", "Hebrew"}, {"hi", "Hindi"}, {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"}, {"nn", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"},
    {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"sv", "Swedish"},
    {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"C", "English"}, {"POSIX", "English"},
};
// clang-format on

std::string NameOf(const Language& language) {
    std::string name(language.title);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

const Language* FindByName(std::string_view name) {
    // Compares with each title in lower case, so "korean" is found and "Korean" is not.
    const auto* found = std::ranges::find(kLanguages, name, NameOf);
    return found == std::end(kLanguages) ? nullptr : found;
}

}  // namespace

std::string DeviceLanguage() {
    if (std::string chosen = Use<Settings>().GetString("language"); !chosen.empty()) return chosen;
    // In gettext's order. SDL's own answer would miss LC_ALL and LC_MESSAGES.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset. The first one with text decides, even if its language
        // turns out to be unknown.
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return LanguageOfLocale("C");
}

std::string LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" gives "pt_BR" and then "pt". The colon ends the first entry of a list, as
    // `LANGUAGE` may hold: "de:fr" gives "de".
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    for (const Language& language : kLanguages) {
        // The first row that fits either form wins, so rows with a country must stand before the
        // bare language. "zh_TW" stops at its own row, while a country without one falls through
        // to "zh".
        if (language.locale == withCountry || language.locale == alone) return NameOf(language);
    }
    return "unknown";
}

bool IsLanguageName(std::string_view name) {
    return FindByName(name) != nullptr;
}

std::string_view LanguageTitle(std::string_view name) {
    const Language* language = FindByName(name);
    return language ? language->title : "Unknown";
}

}  // namespace Engine
