#pragma once

#include "framework/activity.h"

/// One touch of the rattle, and it shakes on both sides of the baby until the baby laughs.
class IntroRattle : public DragStep {
public:
    void Begin() override;
    void OnClick(Node* sender) override;

    Ref<Skeleton> sk;
    /// Where it is shaken first, and where next.
    std::array<Ref<Node>, 2> pos;

private:
    void OnPlaced() override { StartRoutine(Play()); }
    Routine Play();
    Routine Shake();
};
