#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play(float delay) {
    Stop();
    if (_clip) _startTime = Time::UnscaledNow() + delay;
}

void AudioSource::Stop() {
    // The device lags a little behind the clock: a clip that has ended is left to play out its last moment.
    // A paused voice never would, and would hold its place on the device for good.
    if (_voice != 0 && (_voicePaused || !HasEnded())) Use<Audio>().Output()->Stop(_voice);
    _voice = 0;
    _startTime.reset();
    _pauseTime.reset();
}

void AudioSource::Pause() {
    if (IsPlaying()) _pauseTime = Time::UnscaledNow();
}

void AudioSource::Resume() {
    if (!_pauseTime) return;
    *_startTime += Time::UnscaledNow() - *_pauseTime;
    _pauseTime.reset();
}

bool AudioSource::IsPlaying() const {
    return !_pauseTime && !HasEnded();
}

double AudioSource::Position() const {
    return _pauseTime.value_or(Time::UnscaledNow()) - *_startTime;
}

bool AudioSource::HasEnded() const {
    return !_startTime || (!_loop && Position() >= _clip->Length() - Time::kTolerance);
}

void AudioSource::UpdateVoice() {
    const Audio& audio = Use<Audio>();
    AudioOutput* output = audio.Output();
    if (!output || HasEnded() || Position() < -Time::kTolerance) return;

    const float volume =
        _mute ? 0 : std::clamp(_volume * audio.MasterVolume() * audio.BusGain(_bus), 0.f, 1.f);
    const bool paused = _pauseTime || Application::IsPaused();
    if (_voice == 0) {
        if (paused) return;
        _voice = output->Start(*_clip, _loop, volume, _bus);
        _voiceVolume = volume;
        _voicePaused = false;
    }
    if (std::exchange(_voiceVolume, volume) != volume) output->SetVolume(_voice, volume);
    if (std::exchange(_voicePaused, paused) != paused) output->SetPaused(_voice, paused);
}

}  // namespace Engine
