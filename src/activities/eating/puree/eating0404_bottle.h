#pragma once

#include "activities/eating/eating.h"

/// The child pours the lemon juice into the puree. Without a lemon the step is over at once.
class Eating0404Bottle : public DragStep {
public:
    void Begin() override;

    /// The far and the near half of each.
    std::array<Ref<Skeleton>, 2> bottle;
    std::array<Ref<Skeleton>, 2> bowl;
    /// A hidden child for each pair of fruits: the puree in the bowl.
    Ref<Node> fruitParent;
    /// The juice.
    Ref<ParticleSystem> effObject;

private:
    void OnPlaced() override { StartRoutine(Pour()); }
    Routine Pour();
};
