#pragma once

#include "activities/diaper/diaper.h"

/// The diaper change's only stage: off with the dirty diaper, wipe, and on with a fresh one.
class DiaperStage : public CommonBabyStage {
public:
    void Begin() override;
};
