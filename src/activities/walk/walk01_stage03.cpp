#include "activities/walk/walk01_stage03.h"

void Walk01Stage03::InitStep() {
    WalkData()->HideMarks(baby);
    CommonBabyStage::InitStep();
}

void Walk01Stage03::OnStageDone() {
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}
