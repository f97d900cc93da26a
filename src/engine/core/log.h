#pragma once

#include <string_view>

#include <fmt/core.h>

/// The log. A text alone is taken as it stands; with arguments it is a format. Main thread only.
namespace Engine::Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// For mistakes in the program, never for bad input: prints the text and aborts.
[[noreturn]] void Fatal(std::string_view text);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

}  // namespace Engine::Log
