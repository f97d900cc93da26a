#include "engine/physics/collider.h"

#include "engine/scene/node.h"

namespace Engine {

bool Collider::IsPresent() const {
    return Enabled() && GetNode()->ActiveInHierarchy() && GetNode()->WorldTransform().Determinant() != 0;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    return IsPresent() && Contains(worldPoint);
}

Rect Collider::Bounds() const {
    return IsPresent() ? WorldBox() : Rect::Around(Center(), Vec2(-1e-3f));
}

Vec2 Collider::Center() const {
    return WorldBox().Center();
}

Affine Collider::ShapeToWorld() const {
    return GetNode()->WorldTransform() * Affine::Of(offset);
}

float CircleCollider::WorldRadius() const {
    const Vec2 scale = glm::abs(GetNode()->WorldScale());
    return radius * std::max(scale.x, scale.y);
}

bool CircleCollider::Contains(Vec2 worldPoint) const {
    return glm::distance(worldPoint, ShapeToWorld().origin) <= WorldRadius();
}

Rect CircleCollider::WorldBox() const {
    return Rect::Around(ShapeToWorld().origin, Vec2(2 * WorldRadius()));
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    return Rect::Around(Vec2(0), size).Contains(ShapeToWorld().Inverse().Point(worldPoint));
}

Rect BoxCollider::WorldBox() const {
    return ShapeToWorld().Bounds(Rect::Around(Vec2(0), size));
}

// Inside is where a ray to the right crosses the outline an odd number of times.
bool PolygonCollider::Contains(Vec2 worldPoint) const {
    const Vec2 p = ShapeToWorld().Inverse().Point(worldPoint);
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, p.y))) inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::WorldBox() const {
    const Affine toWorld = ShapeToWorld();
    Rect box = Rect::Around(points.empty() ? toWorld.origin : toWorld.Point(points.front()), Vec2(0));
    for (const Vec2 point : points) box = box.Including(toWorld.Point(point));
    return box;
}

}  // namespace Engine
