#pragma once

#include "framework/widgets/effect_manager.h"

/// The play room's effect pool.
namespace LobbyEffect {

constexpr int kArrival = 2;
constexpr int kFinale = 3;
constexpr int kLanding = 4;
constexpr int kJoy = 5;
/// One for each game id.
constexpr int kFirstHint = 6;
constexpr int kConfetti = 14;
constexpr int kStars = 15;
constexpr int kReveal = 16;
constexpr int kWelcome = 17;

inline void Play(int effect, Vec2 position) {
    EffectManager::Instance()->PlayEffect(effect, position);
}

}  // namespace LobbyEffect
