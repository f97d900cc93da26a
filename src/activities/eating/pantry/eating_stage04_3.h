#pragma once

#include "activities/eating/hob_step.h"

/// A stage of one step: the plate (`obj`) tips the prepared fruit into the steamer, and the hob steams it.
class EatingStage04_3 : public HobStep {
public:
    void Begin() override;
    void InitStep();

    int stageIndex = 0;
    std::string aniName;
    /// On the plate; has a group of pieces for each pair. A piece's child 0 is its steamed look.
    Ref<Node> fruitGroups;
    Ref<SpriteRenderer> steamerFront;
    /// The steamer's lid.
    Ref<Node> lib;

private:
    void OnPlaced() override { StartRoutine(TipIn()); }
    Routine TipIn();
    Routine Cook() override;

    Ref<Node> _fruit;
};
