#pragma once

#include "activities/hide/hide.h"

/// The opening: the baby crawls in, Vovud arrives, covers her eyes and starts counting. It takes no touch,
/// and hands over to the chase behind a white fade.
class HideStage01 : public CommonStage {
public:
    Ref<Skeleton> mom;
    /// In the chosen baby's skin.
    Ref<Skeleton> baby;

private:
    void Begin() override;
    Routine Cutscene();
};
