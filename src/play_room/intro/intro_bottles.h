#pragma once

#include "framework/activity.h"

/// The sleeping baby wakes up hungry, and the child gives it the bottle.
class IntroBottles : public DragStep {
public:
    void Begin() override;

    /// What is zoomed in on at the start.
    Ref<Node> stage;
    Ref<Skeleton> sk;
    Sprite emptyBottle;

private:
    void OnPlaced() override { StartRoutine(Drink()); }
    Routine WakeUp();
    Routine Drink();
    void Cry();
};
