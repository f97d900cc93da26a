#pragma once

#include <array>

#include "activities/walk/walk.h"

/// The run's gauge: the chosen baby's face travels to the end of the way.
class Walk04Gauge : public Gauge {
public:
    Ref<SpriteRenderer> renderer;
    /// One face for each baby.
    std::array<Sprite, TendraGameData::kBabyCount> sprites;

protected:
    void Start() override {
        Gauge::Start();
        renderer->sprite = sprites[TendraGameData::Instance()->ChosenBaby()];
    }
};
