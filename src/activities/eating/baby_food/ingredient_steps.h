#pragma once

#include "activities/eating/eating.h"

// The four things that go into the blender, each a step.

/// Base of them: the dish (`obj`) is carried over the blender, emptied and sent away.
class IngredientStep : public DragStep {
public:
    void Begin() override;

protected:
    virtual Routine PutIn() = 0;

private:
    void OnPlaced() override { StartRoutine(EmptyAndLeave()); }
    Routine EmptyAndLeave();
};

/// Pieces roll off a plate.
class TippedIngredientStep : public IngredientStep {
public:
    /// On the plate; holds the pieces, each of which can fall.
    Ref<Node> pieceParent;
    /// Holds what is in the blender.
    Ref<Node> mixerParent;

protected:
    Routine TipIn(const char* sound);
};

/// The first of the stage, which also starts the baby's idle cycle.
class Eating0304Vege : public TippedIngredientStep {
public:
    void Begin() override;

private:
    Routine PutIn() override { return TipIn("meal_4_vegetable_put_in"); }
};

class Eating0304Meat : public TippedIngredientStep {
private:
    Routine PutIn() override { return TipIn("meal_4_meat_put_in"); }
};

/// The dish is a skeleton that pours, and the blender's front shows what it gets.
class PouredIngredientStep : public IngredientStep {
public:
    Ref<Skeleton> mixerFront;

protected:
    /// Ends a second after the pouring, which `then` follows if it names an animation.
    Routine Pour(const char* sound, const char* then = nullptr);
};

class Eating0304Rice : public PouredIngredientStep {
private:
    Routine PutIn() override;
};

class Eating0304Water : public PouredIngredientStep {
private:
    Routine PutIn() override;
};
