#pragma once

// What the stages of the toy train share.

#include "activities/train/train_common.h"
#include "activities/train/train_stage_manager.h"
#include "framework/activity.h"
