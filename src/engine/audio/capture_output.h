#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_output.h"

namespace Engine {

/// Plays on the game's clock, as the device would, into a 16-bit stereo WAV file: `file` gets the whole mix
/// and
/// `<stem>-<bus>.wav` beside it what each bus played, so that speech can be measured against what lies under
/// it. The files are complete once the output is destroyed.
std::unique_ptr<AudioOutput> OpenCaptureOutput(const std::filesystem::path& file);

}  // namespace Engine
