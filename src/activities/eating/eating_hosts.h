#pragma once

#include "framework/stage/common_stage.h"

// The stages that only chain their steps.

/// Makes the milk.
class EatingStage02 : public CommonBabyStage {
protected:
    void OnStageDone() override;
};

/// Cuts the vegetables and the meat.
class EatingStage03_2 : public CommonBabyStage {
protected:
    void OnStageDone() override;
};

/// Prepares the chosen fruits. It has a step for each of the four, and passes over the others.
class EatingStage04_2 : public CommonBabyStage {
public:
    void SetGame(int index) override;

protected:
    void OnStageDone() override;
};

/// Feeds the baby: the bib, and then the bottle or the spoon.
class EatingStage05 : public CommonBabyStage {
protected:
    void OnStepDone() override;
};
