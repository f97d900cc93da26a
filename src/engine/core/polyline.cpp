/*
 * Computes points on curves and measures lines by their length. A polyline keeps a running length
 * for each point, and the two lists must grow and empty together. Lookups by distance and by
 * nearness each choose a piece and a fraction of it, then share `OnPiece` to build the result.
 */
#include "engine/core/polyline.h"

#include <algorithm>
#include <limits>

namespace Engine {

// De Casteljau's construction.
Vec2 BezierPoint(std::span<const Vec2> controls, float t) {
    if (controls.empty()) return Vec2(0);
    std::vector<Vec2> points(controls.begin(), controls.end());
    // Each round blends neighbours and leaves one point fewer: 0, 2, 4 at t = 0.5 become 1, 3 and
    // then 2. Working in place is fine because points[i + 1] still holds the old value when
    // points[i] is written.
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

// Each segment from b to c leaves b towards c - a and comes into c from d - b, at a sixth of those lengths:
// the cubic form of a Catmull-Rom spline.
std::vector<Vec2> SmoothClosedControls(std::span<const Vec2> points) {
    const auto count = std::ssize(points);
    // `%` keeps the sign, so a negative index needs the second step: with 4 points, -1 becomes -1
    // + 4 = 3.
    const auto at = [&](std::ptrdiff_t i) { return points[((i % count) + count) % count]; };
    std::vector<Vec2> controls;
    controls.reserve(points.size() * 3);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        controls.push_back(at(i));
        controls.push_back(at(i) + (at(i + 1) - at(i - 1)) / 6.f);
        controls.push_back(at(i + 1) - (at(i + 2) - at(i)) / 6.f);
    }
    return controls;
}

void Polyline::Clear() {
    _points.clear();
    _lengths.clear();
}

void Polyline::Add(Vec2 point) {
    _lengths.push_back(_points.empty() ? 0 : _lengths.back() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

// The piece that ends at point `end`, at `along` of its length.
Polyline::Place Polyline::OnPiece(std::size_t end, float along) const {
    const Vec2 from = _points[end - 1];
    const Vec2 to = _points[end];
    const float length = _lengths[end] - _lengths[end - 1];
    // A point added twice makes a piece of no length, which has no direction; its tangent is zero,
    // not a division by zero.
    return {_lengths[end - 1] + along * length, Lerp(from, to, along),
            length > 0 ? (to - from) / length : Vec2(0)};
}

Polyline::Place Polyline::At(float distance) const {
    if (_points.size() < 2) return {0, _points.empty() ? Vec2(0) : _points.front(), Vec2(0)};
    const float length = std::clamp(distance, 0.f, Length());
    // Leaving out the first and last entries keeps `end` between 1 and the last index, so `end -
    // 1` is valid at both ends of the line. With lengths 0, 3, 7, a distance of 3 gives 1 and 5
    // gives 2.
    const auto end = static_cast<std::size_t>(
        std::lower_bound(_lengths.begin() + 1, _lengths.end() - 1, length) - _lengths.begin());
    return OnPiece(end, InverseLerp(_lengths[end - 1], _lengths[end], length));
}

Polyline::Place Polyline::Nearest(Vec2 point) const {
    if (_points.size() < 2) return At(0);
    Place nearest;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t end = 1; end < _points.size(); ++end) {
        const Vec2 piece = _points[end] - _points[end - 1];
        const float squared = glm::dot(piece, piece);
        const float along = squared > 0 ? Clamp01(glm::dot(point - _points[end - 1], piece) / squared) : 0;
        const Place place = OnPiece(end, along);
        const float distance = glm::distance(place.point, point);
        if (distance < best) {
            best = distance;
            nearest = place;
        }
    }
    return nearest;
}

}  // namespace Engine
