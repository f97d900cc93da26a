#pragma once

// The staging of the walk's stages, one file each.

#include "activities/walk/walk.h"
#include "framework/staging.h"

class Walk01Bag;

/// Where the bag stands while it is in use, in the hall and on the way alike.
constexpr Vec2 kBagPlace{-1.5f, -2.25f};

void AddPackingStage(StageManager* manager, Walk01Bag* bag);
void AddDressingStage(StageManager* manager);
void AddCareStage(StageManager* manager, Walk01Bag* bag, WalkStageData* data);
void AddRunnerStage(StageManager* manager);
