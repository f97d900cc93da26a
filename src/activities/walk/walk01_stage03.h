#pragma once

#include "activities/walk/walk.h"

/// On the way: the child looks after the baby in one small step after another, and then the run home begins.
class Walk01Stage03 : public CommonBabyStage {
public:
    void InitStep() override;

protected:
    void OnStageDone() override;
};
