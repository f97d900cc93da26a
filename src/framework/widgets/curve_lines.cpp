/*
 * Turns nodes into Bezier curves and lays lines along them. BezierCurve and BezierPath sample a
 * curve into a polyline and then look places up by distance, so equal shares give equal spacing.
 * BezierPath keeps its samples between calls, while BezierCurve takes them anew each time.
 * DrawBezier draws a BezierCurve on request, and CurveLine redraws its own three-point curve on
 * every update.
 */
#include "framework/widgets/curve_lines.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "framework/toolbox/positions.h"

namespace {

constexpr float kGrowSeconds = 0.5f;

/// Whether two transforms are the same, to the bit.
bool Same(const Affine& a, const Affine& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

Vec2 BezierCurve::GetPointAt(float t, int resolution) const {
    return GetPointsAt({t}, resolution).front();
}

// Builds the polyline once for all shares, from `resolution` + 1 points. Shares outside 0 to 1 are
// clamped to the ends.
std::vector<Vec2> BezierCurve::GetPointsAt(const std::vector<float>& shares, int resolution) const {
    std::vector<Vec2> controls;
    for (const Node* child : GetNode()->Children()) controls.push_back(child->Position());
    if (controls.empty()) Log::Fatal("a Bezier curve needs points");

    Polyline line;
    for (int i = 0; i <= resolution; ++i)
        line.Add(BezierPoint(controls, static_cast<float>(i) / static_cast<float>(resolution)));
    std::vector<Vec2> points;
    for (const float share : shares) points.push_back(line.At(Clamp01(share) * line.Length()).point);
    return points;
}

BezierPath::Place BezierPath::At(float t) const {
    Sample();
    // On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 is the start again.
    const float share = closed ? t - std::floor(t) : Clamp01(t);
    return Placed(_world.At(share * _world.Length()));
}

BezierPath::Place BezierPath::Nearest(Vec2 point) const {
    Sample();
    return Placed(_world.Nearest(point));
}

float BezierPath::Length() const {
    Sample();
    return _world.Length();
}

BezierPath::Place BezierPath::Placed(const Polyline::Place& place) const {
    const float length = _world.Length();
    // A path whose points all coincide has no length, and the test avoids dividing by zero.
    return {length > 0 ? place.distance / length : 0, place.distance, place.point, place.tangent};
}

// Keeps two layers: local samples, good while controls, degree and resolution stay the same, and
// world samples, good while the transform does too. Moving only the node thus reuses the local
// ones. Every public query calls this first.
void BezierPath::Sample() const {
    std::vector<Vec2> controls;
    for (const Node* child : GetNode()->Children()) controls.push_back(child->LocalPosition());
    // The first anchor is repeated before the count is checked: a closed cubic path with 6
    // children has 7 points, and 7 - 1 divides into two segments of degree 3.
    if (closed && !controls.empty()) controls.push_back(controls.front());
    const Affine& transform = GetNode()->WorldTransform();
    const bool laidOut =
        controls == _controls && _sampledAs == std::pair(degree, resolution) && !_local.empty();
    if (laidOut && Same(transform, _transform)) return;

    if (!laidOut) {
        const std::size_t count = controls.size();
        if (degree < 1 || count < 2 || (count - 1) % degree != 0) {
            Log::Fatal(
                fmt::format("the Bezier path {} has {} points, which make no whole segments of degree {}",
                            GetNode()->Name(), count, degree));
        }
        _local.clear();
        _local.push_back(controls.front());
        for (std::size_t first = 0; first + 1 < count; first += degree) {
            const std::span<const Vec2> segment(controls.data() + first, degree + 1);
            // Starts at 1, because a segment's first point is the last of the one before. Two
            // segments at resolution 50 give 101 samples.
            for (int i = 1; i <= resolution; ++i) {
                _local.push_back(
                    BezierPoint(segment, static_cast<float>(i) / static_cast<float>(resolution)));
            }
        }
        // Must come after the sampling, as the segments are views into `controls`.
        _controls = std::move(controls);
        _sampledAs = {degree, resolution};
    }
    _transform = transform;
    _world.Clear();
    for (const Vec2 point : _local) _world.Add(transform.Point(point));
}

// Must run before SetLine or DrawLine, which write through the renderer found here.
void DrawBezier::Init() {
    _renderer = GetNode()->Get<LineRenderer>();
    _renderer->points.assign(pathCount, Vec2(0));
}

void DrawBezier::SetLine(int resolution) {
    // Dividing by one less than the count puts the last point at the very end: with 30 points, 29
    // * 1/29 = 1. At least two points are needed.
    Trace(1 / static_cast<float>(pathCount - 1), resolution);
}

void DrawBezier::DrawLine() {
    // All points are spread over the grown part at each step, so the line stretches out from the
    // start of the curve.
    Tweens::Float(0, 1, kGrowSeconds,
                  Bind([this](float grown) { Trace(grown / static_cast<float>(pathCount), kResolution); }));
}

void DrawBezier::Trace(float sharePerPoint, int resolution) {
    std::vector<float> shares(pathCount);
    for (int i = 0; i < pathCount; ++i) shares[i] = static_cast<float>(i) * sharePerPoint;
    _renderer->points = bezier->GetPointsAt(shares, resolution);
}

void CurveLine::Update() {
    renderer->points.resize(pathCount);
    // The nodes are read again on each update, so the line follows them. With 30 points the curve
    // is taken in steps of 1/29, from 0 to 1; fewer than two points won't do.
    for (int i = 0; i < pathCount; ++i) {
        renderer->points[i] =
            TendraCommon::GetCurve(points[0]->Position(), points[1]->Position(), points[2]->Position(),
                                   static_cast<float>(i) / static_cast<float>(pathCount - 1));
    }
}
