#pragma once

#include <array>

#include "activities/walk/walk.h"

/// The pacifier: the hand brings the baby's own, the child gives it, and the baby dozes off.
class Walk03Paci : public DragStep {
public:
    Ref<SpriteRenderer> renderer;
    /// One for each baby.
    std::array<Sprite, TendraGameData::kBabyCount> sprites;

private:
    void Begin() override;
    void OnMissed() override;
    void OnPlaced() override;
};
