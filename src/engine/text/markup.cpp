/*
 * Turns tagged text into plain words with byte ranges for links and sizes, and escapes plain text
 * so that it parses back unchanged. ParseMarkup eats its input from the front: Skip, TakeSize and
 * TakeCharacter shorten the view they are given by what they accept. One link and one size can be
 * open at a time, and the two may overlap.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace Engine {
namespace {

struct Entity {
    std::string_view name;
    char character;
};

constexpr std::array<Entity, 5> kEntities{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
constexpr std::string_view kLinkStart = "<link=\"";
constexpr std::string_view kAddressEnd = "\">";
constexpr std::string_view kLinkEnd = "</link>";
constexpr std::string_view kSizeStart = "<size=";
constexpr std::string_view kSizeEnd = "</size>";
constexpr float kLargestSize = 1000;

bool Skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

// Needs a `rest` that is not empty. Decodes once only: `&amp;lt;` gives `&` and then the letters
// `lt;`, not `<`.
char TakeCharacter(std::string_view& rest) {
    for (const Entity& entity : kEntities) {
        if (Skip(rest, entity.name)) return entity.character;
    }
    const char character = rest.front();
    rest.remove_prefix(1);
    return character;
}

/// The N of `<size=N>` at the start of `rest`, which it then skips.
std::optional<float> TakeSize(std::string_view& rest) {
    if (!rest.starts_with(kSizeStart)) return std::nullopt;
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view number = rest.substr(kSizeStart.size(), close - kSizeStart.size());
    float size = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    // The whole of N must be a number, so `12px` is refused. `!(size > 0)` also catches NaN, which
    // from_chars accepts. On refusal `rest` is untouched, and the tag is shown as words.
    if (error != std::errc{} || end != number.data() + number.size() || !(size > 0) || size > kLargestSize) {
        return std::nullopt;
    }
    rest.remove_prefix(close + 1);
    return size;
}

}  // namespace

LinkedText ParseMarkup(std::string_view markup) {
    LinkedText result;
    std::optional<TextLink> open;
    std::optional<TextSize> sized;
    while (!markup.empty()) {
        // Ranges count bytes of the finished text, not of the markup: `a<size=20>b</size>` gives
        // `ab` with a size from 1 to 2.
        const int position = static_cast<int>(result.text.size());
        // Sizes do not nest: a size tag inside another falls through and is shown as words.
        if (!sized) {
            if (const std::optional<float> size = TakeSize(markup)) {
                sized = TextSize{position, position, *size};
                continue;
            }
        }
        if (sized && Skip(markup, kSizeEnd)) {
            sized->end = position;
            result.sizes.push_back(*sized);
            sized.reset();
        } else if (!open && Skip(markup, kLinkStart)) {
            open = TextLink{position, position, {}};
            while (!markup.empty() && !Skip(markup, kAddressEnd)) open->address += TakeCharacter(markup);
        } else if (open && Skip(markup, kLinkEnd)) {
            open->end = position;
            result.links.push_back(*open);
            open.reset();
        } else {
            result.text += TakeCharacter(markup);
        }
    }
    // An unclosed size runs to the end.
    if (sized) {
        sized->end = static_cast<int>(result.text.size());
        result.sizes.push_back(*sized);
    }
    return result;
}

// `a<b` becomes `a&lt;b`. With quotes and `>` replaced as well, the text cannot end an address
// early.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto* entity = std::ranges::find(kEntities, character, &Entity::character);
        if (entity == kEntities.end()) {
            escaped += character;
        } else {
            escaped += entity->name;
        }
    }
    return escaped;
}

}  // namespace Engine
