#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// What lines and trails share: a band along points, whose width and tint change from start to end.
class StrokeRenderer : public Renderer {
public:
    /// In world units, whatever the node's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Both multiply `color`.
    Color startColor;
    Color endColor;
    /// Stretched along the band, its left side at the start. Without one the band is plain, with round ends.
    Sprite sprite;

    void SetWidth(float width) { startWidth = endWidth = width; }

protected:
    void DrawThrough(std::vector<Vec2> worldPoints, DrawList& list) const;
};

class LineRenderer : public StrokeRenderer {
public:
    std::vector<Vec2> points;
    /// When false, the points are in the node's space.
    bool useWorldSpace = true;

    void Draw(DrawList& list) override;
};

/// Draws where its node has lately been. The band starts at the node.
class TrailRenderer : public StrokeRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    /// Seconds for which a point stays. At 0 or below there is no trail.
    float time = 0.5f;

    void Clear() { _points.clear(); }
    void Draw(DrawList& list) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        double born;
    };

    std::deque<Point> _points;  // Newest first.
};

}  // namespace Engine
