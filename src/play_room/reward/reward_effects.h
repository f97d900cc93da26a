#pragma once

/// The reward room's effect pool.
namespace RewardEffect {

constexpr int kParty = 3;
constexpr int kUnwrap = 4;
constexpr int kLanding = 6;

}  // namespace RewardEffect
