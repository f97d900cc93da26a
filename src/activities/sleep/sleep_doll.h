#pragma once

#include <array>

#include "framework/activity.h"

/// The sleepy baby yawns, and the helping hand brings its doll. On the pillow, the baby cuddles it.
class SleepDoll : public DragStep {
public:
    /// One for each baby.
    std::array<Sprite, TendraGameData::kBabyCount> sprites;
    std::array<Sprite, TendraGameData::kBabyCount> pillowSprites;
    Ref<SpriteRenderer> pillow;

private:
    void Begin() override;
    void OnPlaced() override;
    Routine Yawn();
};
