#pragma once

// The everyday parts of the `TendraCommon` toolbox. Its textures and stored values have headers of their own.

#include "framework/toolbox/animations.h"
#include "framework/toolbox/chance.h"
#include "framework/toolbox/moves.h"
#include "framework/toolbox/particles.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"
#include "framework/toolbox/touch_guides.h"
