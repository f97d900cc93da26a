#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace Bake {

/// Lays out a sheet's sprites with their names and pivots in a PNG, for looking at. Only names
/// that contain `filter` are shown. Returns what the bake would reject.
std::vector<std::string> PreviewSheet(const Path& sheet, const Path& png, double zoom,
                                      const std::string& filter);

}  // namespace Bake
