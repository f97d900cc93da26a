#pragma once

#include <functional>
#include <string_view>

#include "engine/skeleton/rig.h"

/// The small languages inside the strings of a rig file. All of these throw `RigError`.
namespace Engine::RigSyntax {

/// Turns a word into the value of a key.
using ValueReader = std::function<float(std::string_view)>;

float Number(std::string_view word);

/// "kick from=0.5 amount=0.6 mirror"
Layer ReadLayer(std::string_view text);

/// "0: 0, 0.4: 20 back", "wave 6 2" or a single value.
Keys ReadKeys(std::string_view text, Channel channel, const ValueReader& value);

/// The channels that a name such as "rot" or "scale" stands for; none when it is unknown.
std::vector<Channel> ChannelsNamed(std::string_view name);

/// Whether a channel jumps from key to key.
constexpr bool IsStepped(Channel channel) {
    return channel == Channel::Depth || channel == Channel::Show;
}

}  // namespace Engine::RigSyntax
