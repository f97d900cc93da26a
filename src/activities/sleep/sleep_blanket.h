#pragma once

#include <array>

#include "framework/activity.h"

/// The helping hand brings a folded blanket. Dropped on the baby, it spreads over it.
class SleepBlanket : public DragStep {
public:
    /// One of each for each baby.
    std::array<Sprite, TendraGameData::kBabyCount> foldBlanket;
    std::array<Sprite, TendraGameData::kBabyCount> blanket;

private:
    void Begin() override;
    void OnPlaced() override;
};
