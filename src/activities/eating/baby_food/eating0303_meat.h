#pragma once

#include "activities/eating/hob_step.h"

/// The plate (`obj`) slides the meat into the pan, and the hob roasts it.
class Eating0303Meat : public HobStep {
public:
    void Begin() override;

    /// Waits beside the screen; local x 0 puts it on the hob.
    Ref<Node> pan;
    /// On the plate; holds the pieces. A piece's child 0 is its browned look.
    Ref<Node> meatParent;
    /// In the pan: what takes the pieces over, and a place for each.
    Ref<Node> panParent;
    Ref<Node> meatPosParent;
    Ref<SpriteRenderer> panFront;

private:
    void OnPlaced() override { StartRoutine(SlideMeatIn()); }
    Routine Intro();
    Routine SlideMeatIn();
    Routine Cook() override;
};
