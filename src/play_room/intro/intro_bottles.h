#pragma once

#include "framework/activity.h"

/// The sleeping baby wakes up hungry, and the child gives it the bottle.
class IntroBottles : public DragStep {
public:
    void Begin() override;
    /// The bottle pulses, and a hand carries it to the baby.
    void StartSequence() override;
    void StopSequence() override;

    /// The hand that shows the way, and where its stroke begins and ends.
    Ref<Node> guide;
    std::array<Ref<Node>, 2> guidePath;
    /// What is zoomed in on at the start.
    Ref<Node> stage;
    Ref<Skeleton> sk;
    Sprite emptyBottle;

private:
    void Offer() override;
    void OnPlaced() override { StartRoutine(Drink()); }
    Routine WakeUp();
    Routine Drink();
    void Cry();
};
