#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Vorla::Module::Sound {

/// The channel that a sound plays on.
enum class ESoundType { Bgm, Narration, Effect, UI };

/// The channel's name, or its number when it has none.
std::string ToString(ESoundType type);
/// Takes a channel's exact name or a decimal number.
std::optional<ESoundType> ParseSoundType(const std::string& text);

/// One row of a sound table.
struct SoundSource {
    std::string category1;
    std::string category2;
    ESoundType type = ESoundType::Bgm;
    /// The clips come from the language pack.
    bool localize = false;
    /// A clip's name, or a range such as "voice_1~3".
    std::string fileName;
    std::string ext;
    float delay = 0;
    bool loop = false;
    /// The pause between the repetitions of a looping effect.
    float interval = 0;
    float volume = 1;
    /// How many of an effect may sound at once; negative for any number.
    int overlap = -1;
    std::string key;
    /// One is picked at random for each play.
    std::vector<Engine::AudioClipPtr> clips;
    /// The row's place in the sheet that it came from.
    int idx = 0;
    /// Marks the row that is being previewed.
    bool playing = false;

    bool HasClip() const { return !clips.empty(); }
    bool RepeatsWithInterval() const { return loop && interval > 0; }
};

/// The clips that `find` has for a row's file name. A range without numbers is logged and has none.
std::vector<Engine::AudioClipPtr> FindClips(
    const std::string& fileName, const std::function<Engine::AudioClipPtr(const std::string&)>& find);

}  // namespace Vorla::Module::Sound
