#pragma once

#include "engine/skeleton/rig.h"

namespace Engine {

class RigLibrary;

/// Fills `rig`, still unlinked, from the text of a rig file whose pictures are in `folder`. Throws
/// `RigError`.
void ReadRig(std::string_view source, const std::string& folder, RigLibrary& library, Rig& rig);

}  // namespace Engine
