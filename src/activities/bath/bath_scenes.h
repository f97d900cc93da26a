#pragma once

// The stages of the bath, each staged in its own folder.

class BathStageData;
class StageManager;

void AddBathWashingStage(StageManager* manager);
/// The paint play's tub and mixing sheet are `data`'s.
void AddBathPaintStage(StageManager* manager, BathStageData* data);
void AddBathFishingStage(StageManager* manager);
void AddBathCareStage(StageManager* manager);
