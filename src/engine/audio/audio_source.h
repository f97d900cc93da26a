#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a clip on the game's unscaled clock. Disabling it stops the sound.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);

    bool Loop() const { return _loop; }
    /// Set it before `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// What the sound is part of, such as the music or speech, for an output that records them apart.
    const std::string& Bus() const { return _bus; }
    void SetBus(std::string bus) { _bus = std::move(bus); }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    /// Starts the clip from its beginning after `delay` seconds.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    void Resume();

    /// True while it waits for its start too; false while it is paused.
    bool IsPlaying() const;

protected:
    void LateUpdate() override { UpdateVoice(); }
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool /*paused*/) override { UpdateVoice(); }

private:
    /// Seconds into the clip, negative before its start.
    double Position() const;
    bool HasEnded() const;
    void UpdateVoice();

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    std::string _bus;
    std::optional<double> _startTime;
    std::optional<double> _pauseTime;

    // What the output was last told.
    VoiceId _voice = 0;
    float _voiceVolume = 0;
    bool _voicePaused = false;
};

}  // namespace Engine
