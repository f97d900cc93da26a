/*
 * Brings unlocked babies and the gift count up to the saved points; running it again changes
 * nothing more.
 */
#include "play_room/lobby/rewards.h"

void Rewards::GrantEarned(TendraGameData* data) {
    const int earned = data->Points();
    for (int experience = 1; experience <= earned; ++experience) {
        const int code = TendraGameData::expValue.at(experience);
        if (IsBaby(code) && !data->IsUnlocked(BabyOf(code))) data->Unlock(BabyOf(code));
        // The count only ever rises here.
        if (IsGift(code) && data->RewardCount() < code) data->SetRewardCount(code);
    }
}
