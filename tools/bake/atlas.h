#pragma once

#include <string>
#include <vector>

#include "bake/raster.h"

namespace Bake {

/// Whole pixels of a bitmap.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The largest rectangles of a bitmap that are opaque even where filtering reads their neighbours, in pixels
/// from its bottom left, apart from each other, largest first: a few at most, and none that is small.
std::vector<PixelBox> OpaqueCores(const Bitmap& bitmap);

/// Large pictures get a page to themselves, and a small copy of it.
bool NeedsOwnPage(const Drawing& drawing);

/// Writes the page and the index of one large picture into `folder`.
void WriteOwnPage(const Drawing& drawing, const Path& folder);

/// Packs sprites onto as few pages as they need, and writes those and their index into `folder`.
void WriteAtlas(const std::vector<Drawing>& drawings, const Path& folder);

}  // namespace Bake
