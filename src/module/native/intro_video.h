#pragma once

#include "engine/core/callback.h"

namespace Vorla::Module::Native {

/// Shows the animated logo in front of the scene, until that scene ends. It takes a little under 3 seconds.
void PlayIntroVideo(Engine::Action onFinished);

}  // namespace Vorla::Module::Native
