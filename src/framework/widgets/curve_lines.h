#pragma once

#include <array>
#include <vector>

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
