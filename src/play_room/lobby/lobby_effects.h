#pragma once

#include "framework/data/activities.h"
#include "framework/widgets/effect_manager.h"

/// The play room's effect pool.
namespace LobbyEffect {

constexpr int kArrival = 2;
constexpr int kFinale = 3;
constexpr int kLanding = 4;
constexpr int kJoy = 5;
/// One for each game id.
constexpr int kFirstHint = 6;
constexpr int kConfetti = kFirstHint + kActivityCount;
constexpr int kStars = kConfetti + 1;
constexpr int kReveal = kConfetti + 2;
constexpr int kWelcome = kConfetti + 3;

inline void Play(int effect, Vec2 position) {
    EffectManager::Instance()->PlayEffect(effect, position);
}

}  // namespace LobbyEffect
