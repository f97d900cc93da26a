#include "play_room/lobby/baby_presentation.h"
#include "play_room/lobby/heart_burst.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_tutorials.h"

using Rewards::kHeartsPerLevel;

namespace {

/// From a baby's seat to its chest.
constexpr Vec2 kChest{0, 0.5f};
constexpr Vec2 kNewBabyInView{0.5f, 0.2f};

}  // namespace

void LobbyManager::SetGauge(bool playAni) {
    TendraGameData* data = Data();
    const int saved = data->Points();
    if (playAni && saved != data->ShownPoints()) {
        SetBlock(true);
        lobbyGauge->ShowLevel(data->ShownPoints());
        DelayCallback(1, Bind(&LobbyManager::PlayExpEffect));
        return;
    }
    data->ShowAllPoints();
    if (saved >= TendraGameData::MaxExp) {
        lobbyGauge->GetNode()->SetActive(false);
    } else {
        lobbyGauge->SetGauge();
        lobbyGauge->ShowLevel(data->ShownPoints());
    }
}

void LobbyManager::PlayExpEffect() {
    SetBlock(true);
    effectParent->Play(cast->babies.at(Data()->ChosenBaby())->Position() + kChest, lobbyGauge->iconHeart);
    DelayCallback(0.6f, Bind([this] { lobbyGauge->SetHeartScale(1.1f); }));
    DelayCallback(2, Bind(&LobbyManager::OnClickButton));
}

void LobbyManager::OnClickButton() {
    TendraGameData* data = Data();
    lobbyGauge->FillTo(data->Points());
    if (data->ShownPoints() >= TendraGameData::MaxExp) return;
    data->ShowAllPoints();

    const int code = TendraGameData::expValue.at(data->ShownPoints());
    if (code == Rewards::kNone) {
        UnblockUnlessInTutorial();
    } else if (Rewards::IsBaby(code)) {
        data->Unlock(Rewards::BabyOf(code));
        DelayCallback(LobbyGauge::kFillSeconds, Bind([this, code] {
                          lobbyGauge->SetHeartScale(0);
                          ShowGetCharacter(code, Bind(&LobbyManager::FullGaugeAction));
                      }));
    } else {
        SendGift(code);
    }
}

void LobbyManager::SendGift(int rewardCode) {
    TendraGameData* data = Data();
    if (Rewards::IsGift(rewardCode)) data->SetRewardCount(rewardCode);
    data->SetTutorial(Rewards::kNewestKey, rewardCode);
    PlaySound("contents_gift_get");

    // To the reward room.
    lobbyGauge->SendGift(data->Points() % kHeartsPerLevel == Rewards::kGiftHeart ? 0 : 1,
                         rewardButton->Position().x, Bind(&LobbyManager::OnGiftArrived));
}

void LobbyManager::OnGiftArrived() {
    // The final reward keeps the room still until its gauge has gone.
    if (Data()->Points() < TendraGameData::MaxExp) UnblockUnlessInTutorial();
    FullGaugeAction();
    if (tutorials->IsRewardDue()) {
        tutorials->ShowReward();
        SetBlock(true);
    }
    ObjectCommonAnimationWave(rewardButton);
    LobbyEffect::Play(LobbyEffect::kArrival, rewardButton->Position());
}

void LobbyManager::ShowGetCharacter(int rewardCode, const Action& act) {
    const int index = Rewards::BabyOf(rewardCode);
    cast->Hush(true);
    presentation->Show(index, selectButton, Bind([this, index, act] {
                           SetBlock(false);
                           CreateBaby(index);
                           cast->Hush(false);
                           act();
                       }));
}

void LobbyManager::CreateBaby(int index) {
    Data()->FillWishes();
    const bool isFirstNewcomer = index == TendraGameData::BABYINDEX[1];
    if (isFirstNewcomer) PlaySound("narr_babysitter_06");
    PlaySound("contents_character_select");

    LobbyBaby* newcomer = cast->babies.at(index);
    newcomer->GetNode()->SetPosition(cam->ViewportToWorld(kNewBabyInView));
    Admit(newcomer);
    if (newcomer->Wish() != TendraGameData::kNone) DelayCallback(2, newcomer->Bind(&LobbyBaby::SetTalk));
    newcomer->SetBaby(true);
    newcomer->StopMove();
    newcomer->Land();
    LobbyEffect::Play(LobbyEffect::kWelcome, newcomer->Position() + kChest);
}

void LobbyManager::FullGaugeAction() {
    const int saved = Data()->Points();
    if (saved == 0 || saved % kHeartsPerLevel != 0) return;
    PlaySound("contents_gauge_reset");
    if (saved < TendraGameData::MaxExp) {
        lobbyGauge->InitGauge();
        return;
    }
    lobbyGauge->Finish(rewardButton->Position(), Bind([this] {
                           // An activity may be on its way by now, and needs the room blocked.
                           if (_enterGame) UnblockUnlessInTutorial();
                       }));
}
