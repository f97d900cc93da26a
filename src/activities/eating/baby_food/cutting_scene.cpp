#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"

void AddCuttingStage(StageManager* manager) {
    AddKitchenStage<EatingStage03_2>(manager);
}
