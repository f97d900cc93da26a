#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Something seen in its node's rectangle. A fully transparent one costs no drawing.
class Graphic : public Renderer {
public:
    /// Whether it catches the pointer, seen or not: for a control on its node or above, or just to block.
    bool raycastTarget = false;
    /// Multiplies `color`. Controls use it to look pressed or switched off.
    Color tint;
};

}  // namespace Engine
