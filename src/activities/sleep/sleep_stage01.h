#pragma once

#include "framework/activity.h"

/// The bedside: the doll onto the pillow, the blanket over the baby, the music box onto the table, and the
/// lamp's cord. The blanket and the music box stay in view once they are in place.
class SleepStage01 : public CommonBabyStage {
public:
    void SetStep(int index) override;

    /// The places of the steps in `objects` that stay in view.
    static constexpr int kBlanketStep = 1;
    static constexpr int kMusicBoxStep = 2;

protected:
    void Begin() override;
};
