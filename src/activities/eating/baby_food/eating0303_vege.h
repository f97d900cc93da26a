#pragma once

#include "activities/eating/hob_step.h"

/// The bowl (`obj`) tips the vegetables into the steamer, the lid comes down, and the hob steams them.
class Eating0303Vege : public HobStep {
public:
    void Begin() override;

    /// Holds the vegetables. Each can fall, and its child 0 is its cooked look.
    Ref<Node> fruitParent;
    /// The lid, which waits above the screen; local y 0 puts it on.
    Ref<Node> lib;
    /// The whole steamer.
    Ref<Node> saucepan;
    /// The glass in front of the vegetables, hidden while they are carried over it.
    Ref<SpriteRenderer> steamerFront;

private:
    void OnPlaced() override { StartRoutine(TipIn()); }
    Routine TipIn();
    Routine Cook() override;
};
