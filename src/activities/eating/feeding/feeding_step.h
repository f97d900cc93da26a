#pragma once

#include "activities/eating/eating.h"

/// What feeding with the bottle and with the spoon have in common: the baby's side of it.
class FeedingStep : public DragStep {
public:
    static constexpr int kFeeds = 3;

    void Begin() override;
    void StartSequence() override { GuideTo(obj); }

protected:
    void OpenMouth() const;
    /// The baby sits and waits for more.
    void AwaitMore() const;
    /// The food came near but not in.
    void Disappoint() const;
    /// Earns the point, lets the baby beam, and ends the activity.
    void FinishMeal();

    Ref<Skeleton> baby;
    int count = 0;
};
