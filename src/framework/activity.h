#pragma once

// All that a stage or a step is written with. Its scene file includes "framework/staging.h".

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "framework/data/tendra_game_data.h"
#include "framework/gestures/crank.h"
#include "framework/gestures/drag_pace.h"
#include "framework/gestures/drag_step.h"
#include "framework/gestures/finger.h"
#include "framework/gestures/rub.h"
#include "framework/gestures/swipe.h"
#include "framework/stage/common_stage.h"
#include "framework/stage/stage_manager.h"
#include "framework/stage/user_input_interface.h"
#include "framework/toolbox/tendra_common.h"
#include "framework/widgets/bezier_move.h"
#include "framework/widgets/common_popup.h"
#include "framework/widgets/effect_manager.h"
#include "framework/widgets/gauge.h"
#include "framework/widgets/object_hand.h"
#include "module/input/input_manager.h"

using namespace TendraCommon;
using Vorla::Module::Input::InputManager;
using Vorla::Module::Input::UserInput;
