#pragma once

namespace Vorla::Module::ScreenEffect {

struct ScreenData {
    /// How one scene gives way to the next.
    enum class ScreenEffectType { None = -1, Fade, LoadingSpine, LoadingProgress, LoadingAnimation, Length };

    /// The choice made in the sample scenes. The game does not use it.
    static ScreenEffectType& curScreenEffectType();
};

}  // namespace Vorla::Module::ScreenEffect
