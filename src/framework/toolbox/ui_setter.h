#pragma once

#include <string>

#include "engine/prelude.h"
#include "module/screen_effect/screen_data.h"

using Vorla::Module::ScreenEffect::ScreenData;

/// The game's one way from scene to scene. Its shortcuts for sprites and tweens are in ui_shortcuts.h.
namespace UISetter {

/// The id of the only tweens that a scene change lets live ("FadeAnim").
constexpr std::int64_t kFadeAnim = 0xFADE;

/// Starts the change and returns. Only `Fade` and `LoadingProgress` call `endCallBack`.
/// A scene that the game does not have is warned of, and the play room is loaded in its place.
void OnMoveToScene(std::string sceneName, ScreenData::ScreenEffectType screenEffectType,
                   Action endCallBack = {});

/// Blocks touches, covers the screen, runs `endCallback` and uncovers it again.
void FadeInWithWhite(Action endCallback = {});
void FadeInWithBlack(Action endCallback = {});

}  // namespace UISetter
