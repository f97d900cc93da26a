#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace Vorla::Module::Core {

/// Base of the module's buttons: a pointer handler whose enter, exit, down and up do nothing yet.
class UIButtonState : public PointerHandler {};

}  // namespace Vorla::Module::Core
