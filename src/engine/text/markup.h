#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of text, in bytes, that leads to an address.
struct TextLink {
    int begin = 0;
    int end = 0;
    std::string address;

    bool operator==(const TextLink&) const = default;
};

/// A stretch of text, in bytes, set at its own size in place of the style's.
struct TextSize {
    int begin = 0;
    int end = 0;
    float size = 0;

    bool operator==(const TextSize&) const = default;
};

/// Words to show, in logical order, and the links and sizes among them.
struct LinkedText {
    std::string text;
    std::vector<TextLink> links;
    std::vector<TextSize> sizes;
};

/// Reads rich text: `<link="ADDRESS">words</link>`, `<size=N>words</size>` and the five XML entities. All
/// else is shown as it stands; so is a size tag whose N is no positive number.
LinkedText ParseMarkup(std::string_view markup);

/// Makes any text safe to put into rich text, as words or as an address.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine
