#pragma once

// What the scene files of the art workshop share.

#include "activities/art/art_stages.h"
#include "framework/staging.h"

/// The room and its table, behind a stage.
void AddWorkshop(Node* stage);

// Each adds its stage to the manager, in the order of `ArtStages`.
void AddChoiceStage(StageManager* manager);
void AddFlowerStage(StageManager* manager);
void AddResultStage(StageManager* manager);
