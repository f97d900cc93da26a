#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "module/sound/sound_source.h"

namespace Vorla::Module::Sound {

enum class EAudioState { Playing, Pause };

/// The record of one play. It is left as constructed when nothing was started.
struct SourceData {
    std::string key;
    ESoundType eType = ESoundType::Bgm;
    EAudioState eState = EAudioState::Playing;
    float length = 0;
    /// The clip's name; empty on the UI channel.
    std::string filename;
    float delay = 0;
};

/// One playing sound, on a node of its own below its channel's root.
class SourceObject : public Engine::Component {
public:
    SourceData sourceData;
    /// Called when the sound ends by itself.
    Engine::Action OnEndCallback;
    Engine::Ref<Engine::AudioSource> audioSource;
    /// It has ended or been stopped, and goes at the end of the frame.
    bool removed = false;
};

}  // namespace Vorla::Module::Sound
