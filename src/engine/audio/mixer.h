#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"

namespace Engine {

/// The open sound device with the voices on it. Its calls take time, so it is kept off the main thread.
class Mixer {
public:
    struct Sound {
        std::string name;
        float seconds;
        std::string file;
        std::string bytes;
        bool loop;
    };

    /// Throws when there is no device.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Throws when the sound cannot be decoded.
    void Start(VoiceId voice, const Sound& sound, float volume);
    void SetVolume(VoiceId voice, float volume);
    void SetPaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);

private:
    static constexpr int kChannels = 32;

    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<Mix_Chunk> chunk;
    };

    void Stream(VoiceId voice, const Sound& sound, float volume);
    std::shared_ptr<Mix_Chunk> Decode(const Sound& sound);
    std::optional<int> ChannelOf(VoiceId voice) const;

    std::array<Channel, kChannels> _channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _decoded;
    std::size_t _decodedBytes = 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _stream{nullptr, Mix_FreeMusic};
    VoiceId _streamVoice = 0;
};

}  // namespace Engine
