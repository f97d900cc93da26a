/*
 * Decides what follows when a stage or one of its steps is done, and which steps are passed over.
 */
#include "activities/eating/eating_hosts.h"

#include "activities/eating/eating.h"

void EatingStage02::OnStageDone() {
    EatingData()->eatingMenu = Meal::Milk;
    StageManager::Instance()->SetStageWithFade(EatingStages::Feeding);
}

void EatingStage03_2::OnStageDone() {
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}

void EatingStage04_2::SetGame(int index) {
    while (index < Fruit::kCount && !EatingData()->GetPureeFruit(1 << index)) ++index;
    if (index < Fruit::kCount) {
        CommonBabyStage::SetGame(index);
    } else {
        OnStageDone();
    }
}

void EatingStage04_2::OnStageDone() {
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}

void EatingStage05::OnStepDone() {
    enum Step { Bib, Bottle, Spoon };
    if (step == Bib) {
        // Either way this is the last step, so its end takes the other branch.
        SetGame(EatingData()->eatingMenu == Meal::Milk ? Bottle : Spoon);
    } else {
        OnStageDone();
    }
}
