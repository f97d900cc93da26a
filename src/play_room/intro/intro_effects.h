#pragma once

/// The indices of the scene's effect pool.
namespace IntroEffect {
constexpr int kFed = 1;
constexpr int kBell = 2;
constexpr int kLaugh = 3;
constexpr int kNight = 4;
}  // namespace IntroEffect
