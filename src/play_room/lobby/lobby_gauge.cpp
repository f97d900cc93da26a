#include "play_room/lobby/lobby_gauge.h"

namespace {

constexpr float kIconHeight = 1.05f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kGrowSeconds = 0.8f;

}  // namespace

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
