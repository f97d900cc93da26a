#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"

void AddBlendingStage(StageManager* manager) {
    AddKitchenStage<CommonBabyStage>(manager);
}
