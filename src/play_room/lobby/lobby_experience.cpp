#include "play_room/lobby/baby_presentation.h"
#include "play_room/lobby/heart_burst.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_manager.h"

using Rewards::kHeartsPerLevel;

namespace {

/// From a baby's seat to its chest.
constexpr Vec2 kChest{0, 0.5f};
constexpr Vec2 kNewBabyInView{0.5f, 0.2f};
/// By then the gauge's heart has come to its new place.
constexpr float kFillSeconds = 0.8f;
constexpr float kSquashSeconds = 0.3f;
constexpr float kGiftFlightSeconds = 0.8f;
constexpr float kGiftHop = 0.2f;

}  // namespace

void LobbyManager::SetGauge(bool playAni) {
    TendraGameData* data = Data();
    const int saved = data->Points();
    if (playAni && saved != data->ShownPoints()) {
        SetBlock(true);
        ShowLevel();
        DelayCallback(1, Bind(&LobbyManager::SetExpEffect));
        return;
    }
    data->ShowAllPoints();
    if (saved >= TendraGameData::MaxExp) {
        lobbyGauge->GetNode()->SetActive(false);
    } else {
        lobbyGauge->SetGauge();
        ShowLevel();
    }
}

void LobbyManager::ShowLevel() {
    PlaySound("contents_heart_increase");
    lobbyGauge->SetCount(static_cast<float>(Data()->ShownPoints() % kHeartsPerLevel), kHeartsPerLevel, true);
    lobbyGauge->SetIcon();
}

void LobbyManager::TestExp() {
    Data()->EarnPoint();
    PlayExpEffect();
}

void LobbyManager::PlayExpEffect() {
    SetBlock(true);
    effectParent->Play(baby.at(Data()->ChosenBaby())->Position() + kChest, expTransform);
    DelayCallback(0.6f, Bind([this] { lobbyGauge->SetHeartScale(1.1f); }));
    DelayCallback(2, Bind(&LobbyManager::OnClickButton));
}

void LobbyManager::SetGauge() {
    PlaySound("contents_heart_increase");
    const int hearts = Data()->Points() % kHeartsPerLevel;
    const bool isFull = hearts == 0 && Data()->Points() > 0;
    lobbyGauge->SetCount(static_cast<float>(isFull ? kHeartsPerLevel : hearts), kHeartsPerLevel);
    DelayCallback(kFillSeconds, Bind([this, hearts] { lobbyGauge->SetRedHeart(hearts, true); }));
}

void LobbyManager::OnClickButton() {
    SetGauge();
    TendraGameData* data = Data();
    if (data->ShownPoints() >= TendraGameData::MaxExp) return;
    data->ShowAllPoints();

    const int code = TendraGameData::expValue.at(data->ShownPoints());
    if (code == Rewards::kNone) {
        UnblockUnlessInTutorial();
    } else if (Rewards::IsBaby(code)) {
        data->Unlock(Rewards::BabyOf(code));
        DelayCallback(kFillSeconds, Bind([this, code] {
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

    const LobbyGauge::Icon icon =
        lobbyGauge->icons.at(data->Points() % kHeartsPerLevel == Rewards::kGiftHeart ? 0 : 1);
    icon.trail->emitting = true;
    // Earned: it opens its lock and flies off to the reward room.
    Tweens::Fade(icon.lock, 0, kSquashSeconds);
    Sequence(this)
        .Append(Tweens::Scale(icon.node, {1.1f, 0.9f}, kSquashSeconds))
        .Append(Tweens::Scale(icon.node, 1, kSquashSeconds))
        .Append(
            Tweens::MoveX(icon.node, rewardButton->Position().x, kGiftFlightSeconds).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(icon.node, kGiftHop, kGiftFlightSeconds / 2)
                  .SetRelative()
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::Scale(icon.node, 0, kGiftFlightSeconds).SetEase(Ease::InCubic))
        .OnComplete(Bind([this, icon] {
            icon.trail->emitting = false;
            OnGiftArrived();
        }));
}

void LobbyManager::OnGiftArrived() {
    // The final reward keeps the room still until its gauge has gone.
    if (Data()->Points() < TendraGameData::MaxExp) UnblockUnlessInTutorial();
    FullGaugeAction();
    if (IsRewardTutorialDue()) ShowRewardTutorial();
    ObjectCommonAnimationWave(rewardButton);
    LobbyEffect::Play(LobbyEffect::kArrival, rewardButton->Position());
}

void LobbyManager::ShowGetCharacter(int rewardCode, const Action& act) {
    const int index = Rewards::BabyOf(rewardCode);
    _ableSound = false;
    presentation->Show(index, selectButton, Bind([this, index, act] {
                           SetBlock(false);
                           CreateBaby(index);
                           _ableSound = true;
                           act();
                       }));
}

void LobbyManager::CreateBaby(int index) {
    Data()->FillWishes();
    const bool isFirstNewcomer = index == TendraGameData::BABYINDEX[1];
    if (isFirstNewcomer) PlaySound("narr_babysitter_06");
    PlaySound("contents_character_select");

    LobbyBaby* newcomer = baby.at(index);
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
    const Action gone = Bind([this] {
        // An activity may be on its way by now, and needs the room blocked.
        if (_enterGame) UnblockUnlessInTutorial();
        lobbyGauge->GetNode()->SetActive(false);
    });
    lobbyGauge->SetRedHeart(kHeartsPerLevel, true);
    lobbyGauge->LastAni(Bind([this, gone] {
        LobbyEffect::Play(LobbyEffect::kFinale, rewardButton->Position());
        PlaySound("narr_babysitter_08_2");
        Tweens::Scale(lobbyGauge->GetNode(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(gone);
    }));
}
