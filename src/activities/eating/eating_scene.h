/*
 * Declares the scene's builder and the functions with which it adds its stages. Their order in the
 * builder settles each stage's number, so a new one needs its place in `EatingStages` as well.
 */
#pragma once

class EatingStageData;
class StageManager;

void BuildEatingScene();

// Each adds one stage to the manager's list.
void AddMenuStage(StageManager* manager);
void AddMilkStage(StageManager* manager, EatingStageData* data);
void AddFruitChoiceStage(StageManager* manager);
void AddFruitPreparationStage(StageManager* manager);
void AddFruitSteamingStage(StageManager* manager);
void AddBlendingStage(StageManager* manager);
void AddFeedingStage(StageManager* manager);
void AddWashingStage(StageManager* manager);
void AddCuttingStage(StageManager* manager);
void AddCookingStage(StageManager* manager);
void AddMixingStage(StageManager* manager);
