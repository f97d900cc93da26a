#include "engine/text/markup.h"

#include <algorithm>
#include <array>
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

bool Skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

char TakeCharacter(std::string_view& rest) {
    for (const Entity& entity : kEntities) {
        if (Skip(rest, entity.name)) return entity.character;
    }
    const char character = rest.front();
    rest.remove_prefix(1);
    return character;
}

}  // namespace

LinkedText ParseMarkup(std::string_view markup) {
    LinkedText result;
    std::optional<TextLink> open;
    while (!markup.empty()) {
        const int position = static_cast<int>(result.text.size());
        if (!open && Skip(markup, kLinkStart)) {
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
    return result;
}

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
