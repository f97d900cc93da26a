#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace Engine {

/// Room for a triangle cut by the four sides of a rectangle, and more.
template <typename Corner>
using CutPolygon = std::array<Corner, 9>;

/// Cuts the convex polygon of `count` corners in `polygon` to the upright `rect`, by each side in turn, and
/// gives how many corners are left. `placeOf(corner)` is a corner's place, to be read and set, and
/// `between(a, b, t)` the corner a part `t` of the way from `a` to `b`; a new corner lies on the side
/// exactly.
template <typename Corner, typename PlaceOf, typename Between>
size_t CutToRect(CutPolygon<Corner>& polygon, size_t count, const Rect& rect, PlaceOf placeOf,
                 Between between) {
    CutPolygon<Corner> cut{};
    for (int side = 0; side < 4 && count > 0; ++side) {
        const int axis = side % 2;
        const bool low = side < 2;
        const float edge = low ? rect.min[axis] : rect.max[axis];
        const auto inside = [&](Corner& corner) {
            const float at = placeOf(corner)[axis];
            return low ? at >= edge : at <= edge;
        };
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            Corner& a = polygon[i];
            Corner& b = polygon[(i + 1) % count];
            if (inside(a)) cut[kept++] = a;
            if (inside(a) != inside(b)) {
                const float from = placeOf(a)[axis];
                cut[kept] = between(a, b, (edge - from) / (placeOf(b)[axis] - from));
                placeOf(cut[kept++])[axis] = edge;
            }
        }
        polygon = cut;
        count = kept;
    }
    return count;
}

}  // namespace Engine
