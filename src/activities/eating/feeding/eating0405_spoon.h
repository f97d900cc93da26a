#pragma once

#include "activities/eating/feeding/feeding_step.h"

/// The baby eats three spoonfuls; `count` is how many have been taken from the bowl. The spoon (`obj`) has
/// its tip as child 0, and is brought with the meal's bowl as child 1 or 2. `target` is the baby's mouth.
class Eating0405Spoon : public FeedingStep {
public:
    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    /// Shows or hides the bowl that comes with the spoon.
    void InitFood(bool value) const;
    void SetTableFood() const;
    /// Shows that level of the food in the bowl on the table.
    void SetFood(int index) const;

    bool IsFull() const { return _full; }
    Node* Tip() const { return obj->Child(0); }

    /// Where the spoon dips.
    Ref<Collider> bowlZone;
    Ref<Node> standByPos;
    /// Has a child for each meal: its bowl on the table.
    Ref<Node> tableFood;
    /// The food levels of the baby food and of the puree.
    std::array<Ref<Node>, 2> foodParent;

private:
    void OnPlaced() override;
    void OnMissed() override;
    Routine SetBowlDown();
    Routine Dip(EatingEffect splash);

    bool _full = false;
};
