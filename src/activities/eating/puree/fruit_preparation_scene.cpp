#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"

void AddFruitPreparationStage(StageManager* manager) {
    AddKitchenStage<EatingStage04_2>(manager);
}
