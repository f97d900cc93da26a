#pragma once

#include "activities/eating/feeding/feeding_step.h"

/// The baby empties the bottle (`obj`) in three goes; `count` is how many it has had.
class Eating0405Bottle : public FeedingStep {
public:
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// Shows what is left after feed `index`.
    void SetBottleAni(int index) const;

    /// The bottle's pose as the baby lets go of it, and its place on the table.
    std::array<Ref<Node>, 2> secondPos;

private:
    void OnPlaced() override { StartRoutine(Drink()); }
    void OnMissed() override;
    Routine Drink();
    Tween PutOnTable() const;
};
