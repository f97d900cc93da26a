#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/widgets/gauge.h"
#include "play_room/lobby/rewards.h"

/// The five hearts of the current level, with the two rewards that wait along them.
class LobbyGauge : public Gauge {
public:
    /// A reward on the gauge. Its node grows, shrinks and flies; the picture below that is fitted to size.
    struct Icon {
        Ref<Node> node;
        Ref<SpriteRenderer> picture;
        /// Hangs on a gift until the hearts have earned it.
        Ref<SpriteRenderer> lock;
        Ref<ParticleSystem> trail;
    };

    /// By then a heart has come to its new place.
    static constexpr float kFillSeconds = 0.8f;

    static constexpr float HeartX(int index) { return 1.008f * static_cast<float>(index) - 1.424f; }

    /// Puts the gauge at its shown place.
    void SetGauge() { GetNode()->SetPosition(leftPos->Position()); }
    /// Shows the level of that experience, with its rewards that are still to come.
    void ShowLevel(int experience);
    /// Moves on to that experience.
    void FillTo(int experience);
    /// The gift of icon 0 or 1, earned: it opens its lock and flies off to `x`.
    void SendGift(int icon, float x, const Action& arrived);
    /// The last heart of all: the gauge goes, and `gone` runs before it is hidden.
    void Finish(Vec2 finale, const Action& gone);
    /// Shows the level's rewards that are still to come, and its red hearts.
    void SetIcon();
    /// With `value`, shows the hearts before `index`; without, fades out the heart at `index`.
    void SetRedHeart(int index, bool value);
    /// Empties the gauge for the next level. `callback` runs half way.
    void InitGauge(const Action& callback = {});
    void LastAni(const Action& callback);
    void SetHeartScale(float scale);

    Ref<Node> iconHeart;
    Ref<SpriteRenderer> gaugeSprite;
    std::array<Ref<SpriteRenderer>, Rewards::kHeartsPerLevel> whiteHearts;
    std::array<Ref<SpriteRenderer>, Rewards::kHeartsPerLevel> redHearts;
    std::array<Sprite, 3> boxSprite;
    /// Babies 1 to 3, then the final reward.
    std::array<Sprite, 4> otherSprite;
    /// The level's gift, and what its last heart brings.
    std::array<Icon, 2> icons;

protected:
    void Start() override;

private:
    void ShowReward(const Icon& icon, int heart);
};
