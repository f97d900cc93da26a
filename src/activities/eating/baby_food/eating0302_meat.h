#pragma once

#include "activities/eating/cutting/split_tree_step.h"

/// A steak drops onto the board and is cut into eight pieces.
class Eating0302Meat : public SplitTreeStep {
public:
    void Begin() override;
    void StartSequence() override;
    /// The hand that shows the swipe, with a sound.
    Sequence SetTouchGuide01(const std::string& soundId, float delay, int loop) const;

    /// Waits above the screen; local y 0 lays it on the board. Its child 0 holds the whole piece.
    Ref<Node> meat01;

private:
    Routine Intro();
};
