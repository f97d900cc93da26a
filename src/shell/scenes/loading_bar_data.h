#pragma once

#include "engine/core/color.h"

namespace Vorla::Module::CommonScene {

/// The colours of the splash scene's bar.
struct LoadingBarData {
    static LoadingBarData Load();

    Engine::Color background;
    Engine::Color bar;
};

}  // namespace Vorla::Module::CommonScene
