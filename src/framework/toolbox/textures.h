#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite.h"

/// The toolbox's writable textures, for the scratch surfaces. What they return has been applied.
namespace TendraCommon {

/// A copy in which fully transparent pixels have lost their colour too.
TexturePtr GetClone(const Texture& t);
/// An exact copy.
TexturePtr GetCloneRemove(const Texture& t);
/// The pixels of a sprite, one for each design pixel.
TexturePtr CopyTexture2D(const Sprite& sprite);
/// Copies a block of pixels to the bottom left corner of `destination`, as far as it fits.
void CopyTexture(const Texture& source, const Rect& sourceRect, Texture& destination);
/// Centred, and live: it shows what is applied to the texture later.
Sprite ToSprite(TexturePtr t, float pixelsPerUnit);
/// Each pixel is the mean of the source pixels round its place.
TexturePtr ResizeTexture(const Texture& source, Vec2 size);

}  // namespace TendraCommon
