#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// The point at `t` (0 to 1) of the Bezier curve with these control points, of any degree.
Vec2 BezierPoint(std::span<const Vec2> controls, float t);

/// The anchors and controls of a closed path of cubic Bezier segments that runs smoothly through `points` in
/// turn, each segment bending as its neighbours lead it: anchor, control, control, anchor ..., ending with
/// the controls that lead back to the first anchor.
std::vector<Vec2> SmoothClosedControls(std::span<const Vec2> points);

/// Points joined by straight pieces, measured along their length: what curves are sampled into.
class Polyline {
public:
    /// A place on the line: its distance from the start, the point, and the unit direction of travel there.
    struct Place {
        float distance = 0;
        Vec2 point{0};
        Vec2 tangent{0};
    };

    void Clear();
    void Add(Vec2 point);

    const std::vector<Vec2>& Points() const { return _points; }
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    /// At `distance` from the start, limited to the line.
    Place At(float distance) const;
    /// Where the line comes nearest to `point`; the earlier of two places that are as near.
    Place Nearest(Vec2 point) const;

private:
    Place OnPiece(std::size_t end, float along) const;

    std::vector<Vec2> _points;
    /// From the start to each point.
    std::vector<float> _lengths;
};

}  // namespace Engine
