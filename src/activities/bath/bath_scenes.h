#pragma once

// The stages of the bath, each staged in its own folder.

class StageManager;

void AddWashingStage(StageManager* manager);
void AddPaintStage(StageManager* manager);
void AddFishingStage(StageManager* manager);
void AddCareStage(StageManager* manager);
