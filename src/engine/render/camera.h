#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An upright, orthographic view of the world round its node. Screen positions are pixels from the
/// window's bottom left; viewport positions run from 0 to 1 over what the camera shows.
class Camera : public Component {
public:
    Camera();

    /// The first active camera that draws the scene, or null. Works while the scene is being built too.
    static Camera* Main();
    /// The active cameras in the order in which they draw.
    static std::vector<Camera*> All();

    /// Half of the height shown, in units.
    float orthographicSize = 3.6f;
    /// The part of the window that it fills, in fractions. What no camera fills is black.
    Rect viewport{Vec2(0), Vec2(1)};
    Color background;
    /// A higher one draws later.
    int depth = 0;
    /// When false it shows its background alone, as for the bars beside the picture.
    bool drawsScene = true;

    Rect PixelRect() const;
    float Aspect() const { return PixelRect().Size().x / PixelRect().Size().y; }
    /// The part of the world that it shows.
    Rect WorldBounds() const;

    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenTransform().Point(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenTransform().Inverse().Point(screen); }
    Vec2 WorldToViewport(Vec2 world) const { return (world - WorldBounds().min) / WorldBounds().Size(); }
    Vec2 ViewportToWorld(Vec2 fraction) const { return WorldBounds().min + fraction * WorldBounds().Size(); }
};

}  // namespace Engine
