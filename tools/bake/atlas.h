#pragma once

#include <string>
#include <vector>

#include "bake/raster.h"

namespace Bake {

/// Large pictures get a page to themselves, and a small copy of it.
bool NeedsOwnPage(const Drawing& drawing);

/// Writes the page and the index of one large picture into `folder`.
void WriteOwnPage(const Drawing& drawing, const Path& folder);

/// Packs sprites onto as few pages as they need, and writes those and their index into `folder`.
void WriteAtlas(const std::vector<Drawing>& drawings, const Path& folder);

}  // namespace Bake
