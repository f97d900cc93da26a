#pragma once

namespace Vorla::Module::ScreenEffect {

namespace Path {
constexpr const char* kCanvas = "Prefabs/canvas";
constexpr const char* kFade = "Prefabs/Fade";
constexpr const char* kFocus = "Prefabs/Focus";
constexpr const char* kLoadingProgress = "Prefabs/LoadingProgressTendra";
constexpr const char* kLoadingSprite = "Prefabs/LoadingSpriteTendra";
constexpr const char* kLoadingSpine = "Prefabs/LoadingSpine";
constexpr const char* kLoadingSpriteNoBG = "Prefabs/LoadingSpriteNoBG";
}  // namespace Path

/// The scale at which the skeletal loading screen is shown.
constexpr float kLoadingSpineScale = 0.1f;

void AddScreenEffectTemplates();

}  // namespace Vorla::Module::ScreenEffect
