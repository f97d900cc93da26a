#pragma once

#include "framework/data/tendra_game_data.h"

/// The meaning of the codes in `TendraGameData::expValue`.
namespace Rewards {

constexpr int kNone = 0;
constexpr int kHeartsPerLevel = 5;
/// The heart of each level that brings a gift; the last brings the level's other reward.
constexpr int kGiftHeart = 3;
/// The saved flag with the code of a reward that the reward room has yet to show.
constexpr const char* kNewestKey = "RewardCamPos";

constexpr bool IsGift(int code) {
    return code >= 1 && code <= 9;
}
constexpr bool IsBaby(int code) {
    return code >= 11 && code <= 13;
}
constexpr int BabyOf(int code) {
    return code % 10;
}

/// Hands out, without ceremony, the babies and gifts of the saved experience that a quit has swallowed.
void GrantEarned(TendraGameData* data);

}  // namespace Rewards
