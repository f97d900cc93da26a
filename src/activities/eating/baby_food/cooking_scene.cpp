#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"

void AddCookingStage(StageManager* manager) {
    AddKitchenStage<CommonStage>(manager);
}
