#pragma once

#include "framework/activity.h"

/// The helping hand brings the baby's music box. On the bedside table it opens and plays.
class SleepOrgel : public DragStep {
public:
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;

    /// The bedside table, which pulses while the box is held.
    Ref<Node> table;
    Ref<Skeleton> box;

private:
    void Begin() override;
    void OnPlaced() override;
};
