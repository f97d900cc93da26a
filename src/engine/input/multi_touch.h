#pragma once

namespace Engine::Input {

/// While it is off, a finger that comes down beside another is ignored until it lifts. It starts on.
void SetMultiTouchEnabled(bool enabled);

}  // namespace Engine::Input
