#include "play_room/reward/baby_manager.h"

#include "framework/activity.h"
#include "play_room/reward/baby_script.h"

namespace {

constexpr int kOrderAtOrigin = 10000;
constexpr float kOrdersPerUnit = 1000;

}  // namespace

int BabyManager::DepthOrder(float y) {
    return kOrderAtOrigin - static_cast<int>(y * kOrdersPerUnit);
}

void BabyManager::Start() {
    for (SortingGroup* object : objectSk) object->sortingOrder = DepthOrder(object->GetNode()->Position().y);

    TendraGameData* data = TendraGameData::Instance();
    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        if (!data->IsUnlocked(index)) continue;
        BabyScript* baby = babyScripts.at(index);
        baby->GetNode()->SetActive(true);
        if (const std::optional<Vec2> place = data->RewardBabyPlace(index)) {
            baby->GetNode()->SetPosition(*place);
            baby->AniStart();
        } else {
            baby->sk->Play("land", false, baby->Bind(&BabyScript::AniStart));
        }
    }
}

void BabyManager::SetOrder() {
    bool changed = false;
    for (const BabyScript* baby : babyScripts) {
        // One that is on its way down is already as near as the place where it will land.
        const int order = baby->isClick ? kHeldOrder : DepthOrder(baby->Ground().y);
        changed |= std::exchange(baby->sk->sortingOrder, order) != order;
    }
    // Of two that overlap, a touch is meant for the one in front.
    if (changed) InputManager::Instance()->SortByZOrder();
}

void BabyManager::SaveBabyPos() const {
    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        const BabyScript* baby = babyScripts.at(index);
        if (baby->IsShown()) TendraGameData::Instance()->KeepRewardBabyPlace(index, baby->Ground());
    }
}
