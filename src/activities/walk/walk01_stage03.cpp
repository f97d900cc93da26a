#include "activities/walk/walk01_stage03.h"

// The baby keeps on what it was dressed in: showing it in the chosen baby's own skin would undress it.
void Walk01Stage03::InitStep() {
    const std::string name = TendraGameData::Instance()->GetBabyName();
    if (baby->Skin() != name && !baby->Skin().starts_with(name + "+")) baby->SetSkin(name);
    baby->GetNode()->SetActive(true);
    WalkData()->HideMarks(baby);
    if (BaseLifeCycle* current = AnnounceStep()) current->Init(baby, Bind(&Walk01Stage03::OnStepDone));
}

void Walk01Stage03::OnStageDone() {
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}
