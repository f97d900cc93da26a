/*
 * Turns the channel and file name columns of a sound table into channels and clips. ToString
 * writes a channel so that ParseSoundType reads the same one back. FindClips expands a file name
 * through ClipNames, then asks its caller's function for each clip.
 */
#include "module/sound/sound_source.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace Vorla::Module::Sound {
namespace {

// Indexed by the value of ESoundType, so the order must match the enum's.
constexpr std::array<std::string_view, 4> kTypeNames = {"Bgm", "Narration", "Effect", "UI"};

std::vector<std::string> ClipNames(std::string_view fileName) {
    const std::size_t tilde = fileName.find('~');
    if (tilde == std::string_view::npos) return {std::string(fileName)};

    // The first number is the one character before the tilde, while the last may be longer:
    // "hit_8~11" gives hit_8, hit_9, hit_10 and hit_11.
    const auto first = tilde > 0 ? Engine::ParseNumber<short>(fileName.substr(tilde - 1, 1)) : std::nullopt;
    const auto last = Engine::ParseNumber<short>(fileName.substr(tilde + 1));
    if (!first || !last) {
        Engine::Log::Error("{} is not a range of numbered clips", fileName);
        return {};
    }
    std::vector<std::string> names;
    for (int n = *first; n <= *last; ++n)
        names.push_back(fmt::format("{}{}", fileName.substr(0, tilde - 1), n));
    return names;
}

}  // namespace

std::string ToString(ESoundType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? std::string(kTypeNames[index])
                                     : std::to_string(static_cast<int>(type));
}

std::optional<ESoundType> ParseSoundType(const std::string& text) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (text == kTypeNames[i]) return static_cast<ESoundType>(i);
    }
    const auto number = Engine::ParseNumber<int>(text);
    // A number without a name is kept: "7" becomes channel 7, which ToString writes as "7".
    return number ? std::optional(static_cast<ESoundType>(*number)) : std::nullopt;
}

std::vector<Engine::AudioClipPtr> FindClips(
    const std::string& fileName, const std::function<Engine::AudioClipPtr(const std::string&)>& find) {
    std::vector<Engine::AudioClipPtr> clips;
    for (const std::string& name : ClipNames(fileName)) {
        // A name without a clip is left out, so the result may be shorter than the range.
        if (auto clip = find(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace Vorla::Module::Sound
