#include "play_room/lobby/rewards.h"

void Rewards::GrantEarned(TendraGameData* data) {
    const int earned = data->GetExpData();
    for (int experience = 1; experience <= earned; ++experience) {
        const int code = TendraGameData::expValue.at(experience);
        if (IsBaby(code) && !data->CheckBabyLock(BabyOf(code))) data->SetBabyLock(BabyOf(code));
        if (IsGift(code) && data->GetRewardCount() < code) {
            data->rewardCount = code;
            data->SetRewardCount();
        }
    }
}
