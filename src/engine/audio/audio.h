#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/service.h"

namespace Engine {

/// The master volume, and the output that all sources play through. Without one the game is silent.
class Audio : public Service {
public:
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = volume; }
    /// A gain on every source of one bus (see `AudioSource::SetBus`), over its own volume; 1 unless set.
    float BusGain(const std::string& bus) const;
    void SetBusGain(const std::string& bus, float gain) { _busGains[bus] = gain; }

    /// Null while there is none.
    AudioOutput* Output() const { return _output.get(); }
    /// The game sets `OpenDeviceOutput()` once its window is open. Sounds already playing begin to be heard.
    void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }

    void EndFrame() override;

private:
    float _masterVolume = 1;
    std::map<std::string, float> _busGains;
    std::unique_ptr<AudioOutput> _output;
};

}  // namespace Engine
