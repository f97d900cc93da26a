#pragma once

// All that a `*_scene.cpp` is written with.

#include "engine/render/staging.h"
#include "framework/activity.h"
#include "framework/staging/activity_staging.h"
#include "framework/staging/guide_staging.h"
#include "framework/staging/touch_staging.h"
#include "framework/staging/widget_staging.h"
#include "module/resolution/camera_auto_aspect.h"

using Vorla::Module::Resolution::AddFittedCamera;
