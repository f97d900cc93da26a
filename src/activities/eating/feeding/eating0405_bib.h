#pragma once

#include "activities/eating/eating.h"

/// The bib (`obj`) goes on the baby.
class Eating0405Bib : public DragStep {
public:
    void Begin() override;
    void StartSequence() override { GuideTo(obj); }

    Ref<SpriteRenderer> bibSprite;
    /// One for each baby.
    std::vector<Sprite> bibSprites;

private:
    void OnPlaced() override;
};
