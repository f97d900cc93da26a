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

/// Words to show, in logical order, and the links among them.
struct LinkedText {
    std::string text;
    std::vector<TextLink> links;
};

/// Reads rich text: `<link="ADDRESS">words</link>` and the five XML entities. All else is shown as it stands.
LinkedText ParseMarkup(std::string_view markup);

/// Makes any text safe to put into rich text, as words or as an address.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine
