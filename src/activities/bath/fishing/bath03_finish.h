#pragma once

#include <array>

#include "activities/bath/bath.h"

/// The fishing's ending: the baby swims into view in the tub beside the full basket, and the bath goes on
/// to its last stage.
class Bath03Finish : public Component {
public:
    std::array<Ref<Skeleton>, 2> tub;
    /// The baby's holder, which swims in to local x 0.
    Ref<Node> babyPos;
    /// The play's basket, with the toys that it holds.
    Ref<SortingGroup> basket;
    Ref<Node> basketPos;
    /// Switched off once the baby has swum in.
    Ref<Node> effect;
    Ref<Skeleton> sk;

protected:
    void Start() override { StartRoutine(Play()); }

private:
    Routine Play();
};
