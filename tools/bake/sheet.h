#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/files.h"

namespace Bake {

/// A rectangle in a sprite's own coordinates: design pixels, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One sprite of a sheet, with all that it refers to, so that it can be drawn and cached alone.
struct Drawing {
    std::string name;
    std::string sheet;  ///< The name of its file, for messages.
    Box box;
    std::array<double, 4> border = {};  ///< Left, top, right, bottom.
    double scale = 1;
    bool bleeds = false;
    bool trims = true;
    std::string rootAttributes;
    std::string body;  ///< SVG text. Holds the attributes that the fields above were read from.
};

/// Splits an SVG sheet into its sprites, one per variant. The format is told in docs/pictures.md.
std::vector<Drawing> ReadSheet(const Path& file);

}  // namespace Bake
