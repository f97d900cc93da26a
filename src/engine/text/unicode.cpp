/*
 * Repairs and measures UTF-8 text with GLib. The questions are put to a repaired copy, because
 * stepping through broken sequences could run past the end.
 */
#include "engine/text/unicode.h"

#include <glib.h>

namespace Engine {

std::string ValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

int Utf16Length(std::string_view text) {
    constexpr gunichar kLargestInOneUnit = 0xFFFF;
    const std::string valid = ValidUtf8(text);
    int length = 0;
    for (const char* at = valid.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
        // Characters above U+FFFF take a surrogate pair in UTF-16: U+1F600 counts 2.
        length += g_utf8_get_char(at) > kLargestInOneUnit ? 2 : 1;
    }
    return length;
}

bool IsBlank(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    for (const char* at = valid.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
        if (!g_unichar_isspace(g_utf8_get_char(at))) return false;
    }
    return true;
}

}  // namespace Engine
