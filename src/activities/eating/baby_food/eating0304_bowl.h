#pragma once

#include "activities/eating/eating.h"

/// The blender's jar (`obj`) is poured into the baby's bowl. This ends the chain: the step opens the feeding
/// stage itself, and never reports done.
class Eating0304Bowl : public DragStep {
public:
    void Begin() override;

    /// The jar's back gets that order, and its front the next.
    void SetObjOrder(int index) const;

    Ref<Skeleton> objFront;
    /// The baby's bowl, and the holder that brings it.
    Ref<Skeleton> plate;
    Ref<Node> plateParent;
    /// Where the jar waits.
    Ref<Node> endBowlPos;

private:
    void OnPlaced() override { StartRoutine(Pour()); }
    void OnMissed() override;
    Routine Intro();
    Routine Pour();
};
