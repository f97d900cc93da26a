#pragma once

#include "engine/core/callback.h"

namespace Vorla::Module::CommonScene {

/// The popup track on which the settings, the stars and the written review replace each other.
constexpr int kReviewTrack = 0;

/// Asks for stars. Many lead to the store; few lead to a form, after whose answer `onSend` is called.
void ShowReviewStarPopup(Engine::Action onSend = {});

/// Counts this run, once, and asks on every third of the first fifteen.
void PromptForReviewIfDue();

}  // namespace Vorla::Module::CommonScene
