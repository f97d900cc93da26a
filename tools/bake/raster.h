#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/sheet.h"

namespace Bake {

/// Premultiplied pixels, 0xAARRGGBB, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsOpaque() const;
    /// Shapes that meet inside a pixel leave it slightly clear. When nothing but such seams keeps the
    /// bitmap from being opaque, this closes them.
    void CloseSeams();

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// A drawing as pixels, and the part of it that they cover.
struct Raster {
    Bitmap bitmap;
    Box box;
    std::string fault;  ///< What is wrong with the drawing, if anything.
};

/// Draws the part `box` of a drawing at `density` pixels per design pixel, with `margin` more pixels all
/// round.
Bitmap Paint(const Drawing& drawing, const Box& box, double density, int margin = 0);

/// Draws a sprite, checks that its box cuts nothing off, and trims it to its ink.
Raster Rasterize(const Drawing& drawing, double density);

}  // namespace Bake
