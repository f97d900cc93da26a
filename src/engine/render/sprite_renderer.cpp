/*
 * Places sprites and spotlights by their node's world transform and hands them to the draw list.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace Engine {

// Sliced and tiled sprites take their extent from `size`, laid out round the pivot: a pivot of
// (0.5, 0) and a size of (4, 2) give (-2, 0) to (2, 2).
Rect SpriteRenderer::Area() const {
    if (drawMode == DrawMode::Simple) return sprite.Bounds();
    return {-sprite.Pivot() * size, (1.f - sprite.Pivot()) * size};
}

Rect SpriteRenderer::Bounds() const {
    return GetNode()->WorldTransform().Bounds(LocalBounds());
}

bool SpriteRenderer::Covers(Vec2 worldPoint) const {
    return LocalBounds().Contains(GetNode()->ToLocal(worldPoint));
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // The flip is applied before the node's transform, so the picture mirrors about its pivot.
    const Affine transform = GetNode()->WorldTransform() * Flip();
    switch (drawMode) {
        case DrawMode::Simple: return list.Add(sprite, transform, color, blend);
        case DrawMode::Sliced: return list.AddSliced(sprite, Area(), transform, color);
        case DrawMode::Tiled: return list.AddTiled(sprite, Area(), transform, color);
    }
}

void Spotlight::Draw(DrawList& list) {
    list.AddSpotlight(shape, Rect::Around(Vec2(0), size), GetNode()->WorldTransform(), color);
}

}  // namespace Engine
