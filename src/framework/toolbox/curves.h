#pragma once

#include "engine/tween/ease.h"

/// Eases that end where they began, so that a tween leaves its node as it found it.
namespace Curves {

/// Out and back.
inline Engine::Curve Arch() {
    return {{0, 0}, {0.5f, 1}, {1, 0}};
}

/// Out and back twice: a guide's nudge.
inline Engine::Curve Twice() {
    return {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}};
}

/// Out to one side and then to the other: a shake.
inline Engine::Curve ToAndFro() {
    return {{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
}

/// Up and down, with a little bounce on landing.
inline Engine::Curve Hop() {
    return {{0, 0}, {0.12f, 0.45f}, {0.4f, 1}, {0.66f, 0.5f}, {0.8f, 0}, {0.9f, 0.08f}, {1, 0}};
}

}  // namespace Curves
