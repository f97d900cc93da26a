#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"

void AddMixingStage(StageManager* manager) {
    AddKitchenStage<CommonBabyStage>(manager);
}
