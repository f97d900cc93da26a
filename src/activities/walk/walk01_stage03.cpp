#include "activities/walk/walk01_stage03.h"

void Walk01Stage03::InitStep() {
    WalkData()->HideMarks(baby);
    CommonBabyStage::InitStep();
}

void Walk01Stage03::OnStageDone() {
    // Until the run home is built, the walk ends on the way.
    if (stageIndex + 1 == std::ssize(StageManager::Instance()->stages)) {
        StageManager::Instance()->Complete(2);
        return;
    }
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}
