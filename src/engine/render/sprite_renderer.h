#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Shows a sprite, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) {
        sortingOrder = order;
    }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// Sliced and tiled sprites cover `size`, in units, and always blend normally.
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1};
    Blend blend = Blend::Normal;
    /// Takes a press on its picture from whatever is touchable behind it, as a popup's panel does.
    bool catchesPointer = false;

    /// What it covers in its node's space, and in the world.
    Rect LocalBounds() const { return Flip().Bounds(Area()); }
    Rect Bounds() const;
    bool Covers(Vec2 worldPoint) const;

    void Draw(DrawList& list) override;

private:
    Rect Area() const;
    Affine Flip() const { return Affine::Of(Vec2(0), 0, {flipX ? -1 : 1, flipY ? -1 : 1}); }
};

/// Covers the view in its colour, but for a hole that moves and scales with the node.
class Spotlight : public Renderer {
public:
    Spotlight() { color = Color::Black(); }

    /// The hole's outline; round when empty.
    Sprite shape;
    /// Of the hole, centred on the node, in the node's units.
    Vec2 size{1};

    void Draw(DrawList& list) override;
};

}  // namespace Engine
