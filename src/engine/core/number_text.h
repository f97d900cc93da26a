#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

/// Nothing unless the whole text is a decimal number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace Engine
