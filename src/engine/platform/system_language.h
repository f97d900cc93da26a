#pragma once

#include <string>
#include <string_view>

/// Languages go by their English names in lower case: "korean", "chinesesimplified", "unknown".
namespace Engine {

/// The setting `language`, or else the language of the system's locale.
std::string DeviceLanguage();

/// From a locale's name such as "pt_BR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

bool IsLanguageName(std::string_view name);

/// The name as people write it: "ChineseSimplified".
std::string_view LanguageTitle(std::string_view name);

}  // namespace Engine
