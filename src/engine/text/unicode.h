#pragma once

#include <string>
#include <string_view>

/// Questions about UTF-8 text.
namespace Engine {

/// The text with every broken sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

/// The length in 16-bit units, which is how length limits are counted.
int Utf16Length(std::string_view text);

/// True when there is nothing but white space, of any script.
bool IsBlank(std::string_view text);

}  // namespace Engine
