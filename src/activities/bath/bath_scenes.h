#pragma once

// The stages of the bath, each staged in its own folder.

class BathStageData;
class StageManager;

void AddBathWashingStage(StageManager* manager);
/// For a start in the middle of the washing stage (the setting "bath_start"): sets the scene as the steps
/// before the first one would have left it.
void ArrangeWashingStart(const StageManager* manager);
/// The paint play's tub and mixing sheet are `data`'s.
void AddBathPaintStage(StageManager* manager, BathStageData* data);
void AddBathFishingStage(StageManager* manager);
void AddBathCareStage(StageManager* manager);
