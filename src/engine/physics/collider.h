#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A shape in its node's space, for touches, drop zones and falling pieces.
class Collider : public Component {
public:
    /// False while the collider is disabled or its node is hidden.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The box round the shape in the world. It contains nothing while the collider is disabled or hidden.
    Rect Bounds() const;
    /// The centre of the shape in the world, whether hidden or not.
    Vec2 Center() const;

    Vec2 offset{0};

protected:
    /// From the shape's own space, in which `offset` is the origin, to the world.
    Affine ShapeToWorld() const;

private:
    bool IsPresent() const;
    virtual bool Contains(Vec2 worldPoint) const = 0;
    virtual Rect WorldBox() const = 0;
};

/// It stays round: the larger of the node's two scales counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 center = Vec2(0)) : radius(radius) { offset = center; }

    float WorldRadius() const;

    float radius;

private:
    bool Contains(Vec2 worldPoint) const override;
    Rect WorldBox() const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), Vec2 center = Vec2(0)) : size(size) { offset = center; }

    Vec2 size;

private:
    bool Contains(Vec2 worldPoint) const override;
    Rect WorldBox() const override;
};

/// Any outline, concave too. As a falling piece it counts as its convex hull.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

    std::vector<Vec2> points;

private:
    bool Contains(Vec2 worldPoint) const override;
    Rect WorldBox() const override;
};

}  // namespace Engine
