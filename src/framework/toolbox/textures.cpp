/*
 * Copies, cuts and scales textures pixel by pixel on the CPU. Functions that write single pixels
 * call Apply once after the last write. ResizeTexture works backwards from the target: WindowOf
 * finds the source pixels for each place, and Mean averages them.
 */
#include "framework/toolbox/textures.h"

#include <glm/vec4.hpp>

namespace TendraCommon {
namespace {

/// The source pixels, from `first` up to but without `end`, that one target pixel covers along an axis.
struct Window {
    int first;
    int end;
};

// The window is centred on `target * step` and cut off at the edges. Going from 8 pixels to 4, the
// step is 2: target 1 covers pixels 1 and 2, target 0 only pixel 0. When enlarging, rounding
// outwards still leaves at least one pixel.
Window WindowOf(int target, int targetSize, int sourceSize) {
    const double step = static_cast<double>(sourceSize) / targetSize;
    return {std::max(static_cast<int>(std::floor((target - 0.5) * step)), 0),
            std::min(static_cast<int>(std::ceil((target + 0.5) * step)), sourceSize)};
}

Pixel Mean(const Texture& source, Window columns, Window rows) {
    glm::ivec4 sum(0);
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            const Pixel& pixel = source.At(x, y);
            sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    const int count = (columns.end - columns.first) * (rows.end - rows.first);
    // Adding half the count rounds to the nearest instead of down: a sum of 7 over 2 pixels gives
    // 4. The count must not be 0.
    const glm::vec<4, std::uint8_t> mean((sum + count / 2) / count);
    return {mean.x, mean.y, mean.z, mean.w};
}

}  // namespace

TexturePtr GetClone(const Texture& t) {
    TexturePtr clone = GetCloneRemove(t);
    for (Pixel& pixel : clone->Pixels()) {
        if (pixel.a == 0) pixel = {};
    }
    clone->Apply();
    return clone;
}

TexturePtr GetCloneRemove(const Texture& t) {
    return Texture::Create(t.Width(), t.Height(), {t.Pixels().begin(), t.Pixels().end()});
}

TexturePtr CopyTexture2D(const Sprite& sprite) {
    return sprite.ReadPixels();
}

void CopyTexture(const Texture& source, const Rect& sourceRect, Texture& destination) {
    // Fractions are cut off, and a negative corner becomes 0 so that no read starts before the
    // source.
    const glm::ivec2 corner = glm::max(glm::ivec2(sourceRect.min), 0);
    const glm::ivec2 size(sourceRect.Size());
    // The tightest of three limits wins: a width of 10 from column 12 of a 16 pixel source copies
    // 4. A result of 0 or less copies nothing.
    const int width = std::min({size.x, source.Width() - corner.x, destination.Width()});
    const int height = std::min({size.y, source.Height() - corner.y, destination.Height()});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) destination.At(x, y) = source.At(corner.x + x, corner.y + y);
    }
    destination.Apply();
}

Sprite ToSprite(TexturePtr t, float pixelsPerUnit) {
    return Sprite::FromTexture(std::move(t), pixelsPerUnit);
}

TexturePtr ResizeTexture(const Texture& source, Vec2 size) {
    const glm::ivec2 target(size);
    TexturePtr resized = Texture::Create(target.x, target.y);
    for (int y = 0; y < target.y; ++y) {
        // The same for the whole row, so it is worked out once outside the inner loop.
        const Window rows = WindowOf(y, target.y, source.Height());
        for (int x = 0; x < target.x; ++x) {
            resized->At(x, y) = Mean(source, WindowOf(x, target.x, source.Width()), rows);
        }
    }
    resized->Apply();
    return resized;
}

}  // namespace TendraCommon
