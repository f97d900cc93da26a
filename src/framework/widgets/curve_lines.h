#pragma once

#include <array>
#include <vector>

#include "engine/core/polyline.h"
#include "engine/prelude.h"

namespace Engine {
class LineRenderer;
}

/// A Bezier curve of any degree, whose control points are its node's children in order.
class BezierCurve : public Component {
public:
    /// The world point at the share `t` of the curve's length, measured over `resolution` pieces.
    Vec2 GetPointAt(float t, int resolution) const;
    /// The same for many shares, at the cost of one.
    std::vector<Vec2> GetPointsAt(const std::vector<float>& shares, int resolution) const;
};

/// A path of Bezier segments of one degree through its node's children: anchor, controls, anchor, controls
/// ... A closed one runs from its last controls back to the first anchor. It goes wherever its node is moved
/// or turned, and is sampled again only when one of its points moves within the node.
class BezierPath : public Component {
public:
    /// A place on the path: its share of the length (0 to 1), its distance from the start, the world point
    /// and the unit direction of travel.
    struct Place {
        float share;
        float distance;
        Vec2 point;
        Vec2 tangent;
    };

    /// At the share `t` of the path's length. A closed path wraps round; an open one stops at its ends.
    Place At(float t) const;
    /// Where the path comes nearest to the world `point`.
    Place Nearest(Vec2 point) const;
    /// In world units.
    float Length() const;

    int degree = 3;
    bool closed = false;
    /// Samples for each segment.
    int resolution = 50;

private:
    Place Placed(const Polyline::Place& place) const;
    void Sample() const;

    /// What the samples were taken from.
    mutable std::vector<Vec2> _controls;
    mutable std::pair<int, int> _sampledAs;
    mutable Affine _transform;
    mutable std::vector<Vec2> _local;
    mutable Polyline _world;
};

/// Lays its node's line along a curve when told to: a hose, a jet of water.
class DrawBezier : public Component {
public:
    static constexpr int kResolution = 500;

    void Init();
    void SetLine(int resolution = kResolution);
    /// Lets the line grow along the curve in half a second.
    void DrawLine();

    Ref<BezierCurve> bezier;
    int pathCount = 30;

private:
    void Trace(float sharePerPoint, int resolution);

    Ref<LineRenderer> _renderer;
};

/// Keeps a line on the quadratic curve of three nodes: start, control point and end.
class CurveLine : public Component {
public:
    std::array<Ref<Node>, 3> points;
    int pathCount = 30;
    Ref<LineRenderer> renderer;

protected:
    void Update() override;
};
