#include "engine/audio/audio.h"

#include "engine/core/log.h"

namespace Engine {

void Audio::EndFrame() {
    if (!_output) return;
    for (const std::string& warning : _output->TakeWarnings()) Log::Warning(warning);
}

}  // namespace Engine
