#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Node;

/// One bit for each of the 32 layers that a collider can be on.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask LayerBit(int layer) {
    return LayerMask(1) << layer;
}

/// A shape in its node's space, for touches, drop zones, rays, triggers and falling pieces.
class Collider : public Component {
public:
    /// False while the collider is disabled or its node is hidden.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The box round the shape in the world. It contains nothing while the collider is disabled or hidden.
    Rect Bounds() const;
    /// The centre of the shape in the world, whether hidden or not.
    Vec2 Center() const;

    /// Where the segment between two world points first goes into the shape, as a share of its length.
    /// Nothing when it misses, when it starts inside, or while the collider is disabled or hidden.
    std::optional<float> Entry(Vec2 from, Vec2 to) const {
        const float share = EntryShare(from, to);
        return share <= 1 ? std::optional(share) : std::nullopt;
    }
    /// Whether the two shapes share a point; false while either is disabled or hidden.
    bool Touches(const Collider& other) const;

    Vec2 offset{0};
    /// From 0 to 31: rays look only at the layers that they are given.
    int layer = 0;

    /// A trigger tells both itself and every collider that it comes to touch, or stops touching, with the
    /// other's node. It looks once a frame, before the updates; code moves the shapes, no body is needed.
    /// A collider that is switched off, hidden or destroyed while it touches another ends the contact at
    /// once, and both hear of it then.
    bool isTrigger = false;
    Event<Node*> onTriggerEnter;
    Event<Node*> onTriggerExit;

protected:
    /// The shape in the world: a circle, or an outline of corners.
    struct Outline {
        Vec2 center{0};
        float radius = 0;
        std::vector<Vec2> corners;
    };

    /// From the shape's own space, in which `offset` is the origin, to the world.
    Affine ShapeToWorld() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsPresent() const;
    /// These two give a share above 1 for a miss.
    float EntryShare(Vec2 from, Vec2 to) const;
    virtual bool Contains(Vec2 worldPoint) const = 0;
    virtual Rect WorldBox() const = 0;
    /// No point of the shape lies further than this from `toWorld.origin`.
    virtual float Reach(const Affine& toWorld) const = 0;
    virtual float EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const = 0;
    virtual Outline WorldOutline() const = 0;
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
    float Reach(const Affine& toWorld) const override;
    float EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const override;
    Outline WorldOutline() const override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), Vec2 center = Vec2(0)) : size(size) { offset = center; }

    Vec2 size;

private:
    bool Contains(Vec2 worldPoint) const override;
    Rect WorldBox() const override;
    float Reach(const Affine& toWorld) const override;
    float EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const override;
    Outline WorldOutline() const override;
};

/// Any outline, concave too. As a falling piece it counts as its convex hull.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

    std::vector<Vec2> points;

private:
    bool Contains(Vec2 worldPoint) const override;
    Rect WorldBox() const override;
    float Reach(const Affine& toWorld) const override;
    float EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const override;
    Outline WorldOutline() const override;
};

}  // namespace Engine
