#pragma once

#include "activities/bath/bath.h"

/// The helping hand brings a fresh diaper, and the child puts it on the baby. That ends the bath.
class Bath04Desper : public DragStep {
private:
    void Begin() override;
    void OnPlaced() override;
    /// One round of sitting and babbling, until the diaper is on.
    void PlayAnimation();

    bool loopAni = true;
};
