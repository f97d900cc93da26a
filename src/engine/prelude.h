#pragma once

// The engine's everyday vocabulary, for all code that stands on it.

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using namespace Engine;
