#pragma once

// What the stages of hide-and-seek share.

#include "framework/activity.h"

/// The indices of the scene's effect pool.
enum class HideEffect {
    /// At the foot of the screen when Vovud has found the baby under the blanket.
    Finale = 1,
    /// Above the baby as Vovud lifts the blanket.
    Found = 2,
    /// Round the baby when a sweep has missed it.
    Unseen = 3,
};

/// The stages, in the stage manager's list.
namespace HideStages {
constexpr int kCutscene = 0;
constexpr int kChase = 1;
}  // namespace HideStages

/// The collider layers that Vovud's gaze looks at.
namespace HideLayer {
constexpr int kHidingPlace = 8;
constexpr int kBaby = 9;
}  // namespace HideLayer

/// The sorting orders of the scene's layers, from the back.
namespace HideOrder {
constexpr int kRoom = -10;
constexpr int kPuddle = -5;
constexpr int kVovud = 0;
constexpr int kBaby = 5;
constexpr int kBlanket = 10;
// Vovud's gaze lies at `FieldOfView::kOrder`, over the room and a baby in the open.
/// The things to hide behind stand in front of the baby, who crawls behind them, and of Vovud's gaze, which
/// ends where it meets them.
constexpr int kHidingPlace = 16;
constexpr int kGauge = 30;
constexpr int kLesson = 40;
constexpr int kCountDown = 50;
}  // namespace HideOrder
