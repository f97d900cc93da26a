#pragma once

#include <string>
#include <vector>

#include "framework/stage/base_life_cycle.h"

/// A stage that runs its steps one after the other, and then fades to the next stage.
class CommonStage : public BaseLifeCycle {
public:
    /// Shows that step and starts it.
    virtual void SetGame(int index);
    virtual void SetStep(int index);
    virtual void InitStep();

    /// The stage's place in the stage manager's list.
    int stageIndex = 0;
    /// The steps' nodes, in play order. One step may stand in several places.
    std::vector<Ref<Node>> objects;
    /// What the names of this stage's animations begin with.
    std::string aniName;
    int step = 0;

protected:
    void Begin() override;

    /// When a step reports done: starts the next one, or after the last calls `OnStageDone`.
    virtual void OnStepDone();
    virtual void OnStageDone();

    /// Announces the step at `step` and gives it, for its `Init`. Null when there is none.
    BaseLifeCycle* AnnounceStep();
};

/// A stage that shows the chosen baby and hands it to each step.
class CommonBabyStage : public CommonStage {
public:
    /// Switches the step off and on again even when it is the current one.
    void SetStep(int index) override;
    void InitStep() override;

    Ref<Skeleton> baby;
};

/// Shows the chosen baby in a stage of another kind, with the sound of its footsteps.
class SelectBaby : public Component {
public:
    void InitBaby();

    Ref<Skeleton> baby;
};

/// Shows the skeleton in the chosen baby's skin. One that wears it already goes on with its animation.
void ShowChosenBaby(Skeleton* baby);
