/*
 * Checks that a POSIX locale name is turned into the name of a language.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

TEST(SystemLanguageTest, ComesFromTheLocalesName) {
    // Encoding, modifier and further choices are cut off, but for Chinese the region decides the
    // script. "kok" must not be taken for "ko", so the whole code counts and not its first
    // letters.
    const std::pair<const char*, const char*> cases[] = {{"ko_KR.UTF-8", "korean"},
                                                         {"pt_BR:en", "portuguese"},
                                                         {"de@euro", "german"},
                                                         {"C.UTF-8", "english"},
                                                         {"zh_CN.UTF-8", "chinesesimplified"},
                                                         {"zh_TW", "chinesetraditional"},
                                                         {"zh", "chinese"},
                                                         {"kok_IN", "unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Engine::LanguageOfLocale(locale), language) << locale;
}
