#include "play_room/lobby/lobby_gauge.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_effects.h"

using Rewards::kHeartsPerLevel;

namespace {

constexpr float kIconHeight = 1.05f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kGrowSeconds = 0.8f;
constexpr float kSquashSeconds = 0.3f;
constexpr float kGiftFlightSeconds = 0.8f;
constexpr float kGiftHop = 0.2f;

}  // namespace

void LobbyGauge::ShowLevel(int experience) {
    PlaySound("contents_heart_increase");
    SetCount(static_cast<float>(experience % kHeartsPerLevel), kHeartsPerLevel, true);
    SetIcon();
}

void LobbyGauge::FillTo(int experience) {
    PlaySound("contents_heart_increase");
    const int hearts = experience % kHeartsPerLevel;
    const bool isFull = hearts == 0 && experience > 0;
    SetCount(static_cast<float>(isFull ? kHeartsPerLevel : hearts), kHeartsPerLevel);
    DelayCallback(kFillSeconds, Bind([this, hearts] { SetRedHeart(hearts, true); }));
}

void LobbyGauge::SendGift(int icon, float x, const Action& arrived) {
    const Icon& gift = icons.at(icon);
    gift.trail->emitting = true;
    Tweens::Fade(gift.lock, 0, kSquashSeconds);
    Sequence(this)
        .Append(Tweens::Scale(gift.node, {1.1f, 0.9f}, kSquashSeconds))
        .Append(Tweens::Scale(gift.node, 1, kSquashSeconds))
        .Append(Tweens::MoveX(gift.node, x, kGiftFlightSeconds).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(gift.node, kGiftHop, kGiftFlightSeconds / 2)
                  .SetRelative()
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::Scale(gift.node, 0, kGiftFlightSeconds).SetEase(Ease::InCubic))
        .OnComplete(Bind([gift, arrived] {
            gift.trail->emitting = false;
            arrived();
        }));
}

void LobbyGauge::Finish(Vec2 finale, const Action& gone) {
    SetRedHeart(kHeartsPerLevel, true);
    LastAni(Bind([this, finale, gone] {
        LobbyEffect::Play(LobbyEffect::kFinale, finale);
        PlaySound("narr_babysitter_08_2");
        Tweens::Scale(GetNode(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(Bind([this, gone] {
            gone();
            GetNode()->SetActive(false);
        }));
    }));
}

void LobbyGauge::Start() {
    Gauge::Start();
    for (int i = 0; i < Rewards::kHeartsPerLevel; ++i) whiteHearts.at(i)->GetNode()->SetLocalX(HeartX(i));
}

void LobbyGauge::SetIcon() {
    ShowReward(icons[0], Rewards::kGiftHeart);
    ShowReward(icons[1], Rewards::kHeartsPerLevel);
    SetRedHeart(static_cast<int>(count), true);
}

void LobbyGauge::ShowReward(const Icon& icon, int heart) {
    icon.node->SetLocalPosition(Vec2(0));
    icon.node->SetLocalScale(0);
    if (count >= static_cast<float>(heart)) return;

    const int shown = TendraGameData::Instance()->ShownPoints();
    const int code = TendraGameData::expValue.at(shown - shown % Rewards::kHeartsPerLevel + heart);
    icon.picture->sprite =
        Rewards::IsGift(code) ? boxSprite.at((code - 1) % boxSprite.size()) : otherSprite.at(code % 10 - 1);
    icon.picture->GetNode()->SetLocalScale(kIconHeight / icon.picture->sprite.Size().y);
    Tweens::Kill(icon.lock);
    icon.lock->color.a = 1;
    icon.lock->GetNode()->SetActive(Rewards::IsGift(code));
    Tweens::Scale(icon.node, 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void LobbyGauge::SetRedHeart(int index, bool value) {
    if (value) {
        for (int i = 0; i < index; ++i) redHearts.at(i)->color.a = 1;
    } else {
        Tweens::Fade(redHearts.at(index), 0, kShrinkSeconds);
    }
}

void LobbyGauge::InitGauge(const Action& callback) {
    for (int i = 0; i < Rewards::kHeartsPerLevel; ++i) SetRedHeart(i, false);
    Tweens::Fade(gaugeSprite, 0, kShrinkSeconds).SetEase(Ease::InBack);
    LastAni(Bind([this, callback] {
        callback();
        count = 0;  // Not through SetCount, whose pulse would fight the growing heart.
        setType = true;
        SetIcon();
        Tweens::Scale(iconHeart, 1, kGrowSeconds).SetEase(Ease::OutBack).OnComplete(Bind([this] {
            gaugeSprite->color.a = 1;
        }));
    }));
}

void LobbyGauge::LastAni(const Action& callback) {
    Tweens::Scale(iconHeart, 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete(callback);
}

void LobbyGauge::SetHeartScale(float scale) {
    Tweens::Scale(iconHeart, scale, kShrinkSeconds);
}
