#pragma once

/// The indices of the scene's effect pool.
namespace DiaperEffect {
constexpr int kPoop = 1;
constexpr int kThrownAway = 2;
constexpr int kWipedClean = 3;
constexpr int kFastened = 4;
constexpr int kFresh = 5;
}  // namespace DiaperEffect
