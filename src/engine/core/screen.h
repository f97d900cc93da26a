#pragma once

#include "engine/core/math.h"

/// The size of the window in pixels. Screen positions count from the bottom left, y up.
namespace Engine::Screen {

Vec2 Size();
void SetSize(int width, int height);

inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
inline float Aspect() {
    return Width() / Height();
}

}  // namespace Engine::Screen
