#pragma once

#include "activities/eating/eating.h"

/// The child pours the puree from the glass bowl (`obj`) into the baby's own (`parent`), and the feeding
/// begins.
class Eating0404Plate : public DragStep {
public:
    void Begin() override;

    /// The glass bowl's place, which it moves to from where it was blended in.
    Ref<Node> bowlPos;
    /// Where the baby's bowl goes when it is full.
    Ref<Node> platePos;
    /// Ends the stream of puree inside the baby's bowl.
    Ref<SpriteMask> mask;
    /// The far and the near half of each.
    std::array<Ref<Skeleton>, 2> bowlSk;
    std::array<Ref<Skeleton>, 2> plate;

private:
    void OnPlaced() override { StartRoutine(Pour()); }
    Routine Pour();
};
