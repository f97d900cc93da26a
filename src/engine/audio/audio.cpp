#include "engine/audio/audio.h"

#include "engine/core/log.h"

namespace Engine {

float Audio::BusGain(const std::string& bus) const {
    const auto found = _busGains.find(bus);
    return found == _busGains.end() ? 1.f : found->second;
}

void Audio::EndFrame() {
    if (!_output) return;
    _output->EndFrame();
    for (const std::string& warning : _output->TakeWarnings()) Log::Warning(warning);
}

}  // namespace Engine
