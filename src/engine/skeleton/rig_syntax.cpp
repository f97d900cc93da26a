/*
 * Parses the short texts inside a rig file: layers, keys and channel names. ReadLayer and ReadKeys
 * split a text into words, which are views into it, and throw a RigError on what they can't read.
 * ReadKeys is handed the reading of values by its caller, because names in `show` stand for
 * attachments of a part that this code does not know.
 */
#include "engine/skeleton/rig_syntax.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/core/number_text.h"

namespace Engine::RigSyntax {
namespace {

constexpr std::string_view kSpace = " \t\n";

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // Runs of separators are skipped, so no piece is empty: " a  b" gives "a" and "b".
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// Linking divides by `speed` and `times`, so zero must not get through.
float Positive(std::string_view word) {
    const float number = Number(word);
    if (number <= 0) throw RigError(fmt::format("{} must be above 0", word));
    return number;
}

void ReadWay(std::string_view word, Keys::Key& key) {
    static const std::map<std::string_view, Ease> kEases{
        {"linear", Ease::Linear}, {"in", Ease::InQuad}, {"out", Ease::OutQuad}, {"back", Ease::OutBack}};
    if (word == "step") {
        key.step = true;
    } else if (kEases.contains(word)) {
        key.ease = kEases.at(word);
    } else {
        throw RigError(fmt::format("unknown ease \"{}\"", word));
    }
}

Keys ReadWave(std::string_view text, Channel channel) {
    const auto words = Split(text, kSpace);
    if (words.size() < 2 || words.size() > 4) throw RigError("a wave is \"wave SIZE [CYCLES [LAG]]\"");
    // The first argument is the value that leaves a channel as it is: 1 where values multiply, 0
    // where they add. A wave without CYCLES gets 1, and one without LAG gets 0.
    return Keys::Wave(Multiplies(channel) ? 1 : 0, Number(words[1]), words.size() > 2 ? Number(words[2]) : 1,
                      words.size() > 3 ? Number(words[3]) : 0);
}

}  // namespace

float Number(std::string_view word) {
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) throw RigError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

Layer ReadLayer(std::string_view text) {
    const auto words = Split(text, kSpace);
    if (words.empty()) throw RigError("a layer needs a name");

    Layer layer{.name = std::string(words[0])};
    for (std::string_view option : std::span(words).subspan(1)) {
        // "from=0.5" gives "0.5". Without an equals sign, npos + 1 wraps to 0 and `value` is the
        // whole option, which no branch below then uses.
        const std::string_view value = option.substr(option.find('=') + 1);
        if (option == "mirror") {
            layer.mirror = true;
        } else if (option.starts_with("from=")) {
            layer.from = Number(value);
        } else if (option.starts_with("to=")) {
            layer.to = Positive(value);
        } else if (option.starts_with("fade=")) {
            layer.fade = Number(value);
        } else if (option.starts_with("amount=")) {
            layer.amount = Number(value);
        } else if (option.starts_with("speed=")) {
            layer.speed = Positive(value);
        } else if (option.starts_with("times=")) {
            layer.times = Positive(value);
        } else {
            throw RigError(fmt::format("unknown layer option \"{}\"", option));
        }
    }
    return layer;
}

Keys ReadKeys(std::string_view text, Channel channel, const ValueReader& value) {
    // On a stepped channel, a text that starts with "wave" is a value like others, such as the
    // name of an attachment.
    if (!IsStepped(channel) && text.starts_with("wave")) return ReadWave(text, channel);
    if (text.find(':') == text.npos) return Keys::Timed({{.value = value(text)}});

    std::vector<Keys::Key> keys;
    for (std::string_view item : Split(text, ",")) {
        const auto words = Split(item, ": \t\n");
        // "0.2: 5 out" splits into time, value and ease. "0.2:" has one word and so an empty
        // value, which for `show` means that nothing is shown. The test for a colon turns away
        // "0.2 5".
        if (words.empty() || words.size() > 3 || item.find(':') == item.npos) {
            throw RigError(fmt::format("\"{}\" is not \"TIME: VALUE [EASE]\"", item));
        }
        Keys::Key key{.time = Number(words[0]),
                      .value = value(words.size() > 1 ? words[1] : ""),
                      .step = IsStepped(channel)};
        if (words.size() > 2) ReadWay(words[2], key);
        // Equal times are refused as well, so no two keys share a time.
        if (!keys.empty() && key.time <= keys.back().time) throw RigError("the times of keys must rise");
        // Nothing is shown ahead of its time.
        if (keys.empty() && key.time > 0 && channel == Channel::Show)
            keys.push_back({.value = kShowUnchanged});
        keys.push_back(key);
    }
    return Keys::Timed(std::move(keys));
}

// An unknown name gives an empty list in place of an error, so that each caller can word its own.
std::vector<Channel> ChannelsNamed(std::string_view name) {
    static const std::map<std::string_view, std::vector<Channel>> kChannels{
        {"x", {Channel::X}},          {"y", {Channel::Y}},
        {"rot", {Channel::Rotation}}, {"sx", {Channel::ScaleX}},
        {"sy", {Channel::ScaleY}},    {"scale", {Channel::ScaleX, Channel::ScaleY}},
        {"girth", {Channel::Girth}},  {"alpha", {Channel::Alpha}},
        {"z", {Channel::Depth}},      {"show", {Channel::Show}}};
    const auto found = kChannels.find(name);
    return found == kChannels.end() ? std::vector<Channel>() : found->second;
}

}  // namespace Engine::RigSyntax
