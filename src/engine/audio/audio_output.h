#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// One playing of a clip. 0 is none.
using VoiceId = std::uint64_t;

/// What makes sounds audible. It only obeys: the game never asks it how far a sound has come, and so runs the
/// same without one. No call waits, and a voice that has played out is ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// `bus` names what the sound is part of, such as the music or speech; the device does not care.
    virtual VoiceId Start(const AudioClip& clip, bool loop, float volume, const std::string& bus) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Called once a frame, after the sources have had their say.
    virtual void EndFrame() {}

    /// What has gone wrong since the last call, for the log.
    virtual std::vector<std::string> TakeWarnings() { return {}; }
};

/// The system's sound device. Opening it and decoding both happen on a thread of its own.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace Engine
