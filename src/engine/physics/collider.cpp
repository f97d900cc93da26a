/*
 * Works out whether and where points, segments and other shapes meet a circle, a box or a polygon.
 * A segment is first held against a circle round the shape, and a pair of shapes by their boxes,
 * before the overrides of each shape do the exact work. They ask `ShapeToWorld` anew for each
 * query, so a moved node or a changed offset counts at once. Enabling and disabling keep the list
 * in `Colliders` current, which triggers and rays by layer go through.
 */
#include "engine/physics/collider.h"

#include "engine/physics/colliders.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

// Above 1, so `Entry` turns it into nothing, and beyond every real crossing, so `EntryInto` can
// start from it as "none yet".
constexpr float kMiss = 2;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside is where a ray to the right crosses the outline an odd number of times.
bool IsInside(std::span<const Vec2> corners, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        // A corner level with p counts as below it, so an outline passing through there is counted
        // once, and level edges drop out before `InverseLerp` meets two equal heights. For a
        // square from 0 to 2 and p = (1, 1), only the edge at x = 2 lies to the right: inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, p.y))) inside = !inside;
    }
    return inside;
}

/// Where the segment from `from` to `to` crosses the edge from `a` to `b`, as a share of the segment.
/// The edge's end belongs to the next edge, so that a corner counts once.
std::optional<float> Crossing(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    const Vec2 along = to - from;
    const Vec2 edge = b - a;
    // Solves from + t * along = a + u * edge. From (0, 0) to (4, 0) against the edge from (1, -1)
    // to (1, 1) the denominator is 8, t = 2 / 8 = 0.25 and u = 4 / 8 = 0.5. It is 0 for parallel
    // lines, and also for an edge or a segment without length.
    const float denominator = Cross(along, edge);
    if (denominator == 0) return std::nullopt;
    const float t = Cross(a - from, edge) / denominator;
    const float u = Cross(a - from, along) / denominator;
    if (t < 0 || t > 1 || u < 0 || u >= 1) return std::nullopt;
    return t;
}

/// Along a segment, the crossings of an outline take it in and out in turn: it goes in at the first
/// one from outside, and at the second one from inside.
float EntryInto(std::span<const Vec2> corners, Vec2 from, Vec2 to) {
    float first = kMiss;
    float second = kMiss;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<float> t = Crossing(from, to, corners[i], corners[(i + 1) % corners.size()]);
        if (!t) continue;
        if (*t < first) {
            // Edges come in outline order, not in order along the segment, so the two smallest
            // shares are kept. Crossings at 0.7, 0.2, 0.9 and 0.4 end as 0.2 and 0.4.
            second = std::exchange(first, *t);
        } else if (*t < second) {
            second = *t;
        }
    }
    return IsInside(corners, from) ? second : first;
}

/// The longest that a unit step along x and y in `transform`'s space can be, taken without a square root.
Vec2 Stretch(const Affine& transform) {
    // The sum of the two parts is never below the true length: (3, 4) gives 7 instead of 5. Too
    // large a reach only costs an exact test, while too small a one would lose hits.
    return {std::abs(transform.x.x) + std::abs(transform.x.y),
            std::abs(transform.y.x) + std::abs(transform.y.y)};
}

float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const Vec2 start = p - a;
    const float along = glm::dot(start, edge);
    // A segment without length ends here too, as `along` is then 0, which keeps the division below
    // from meeting a zero.
    if (along <= 0) return glm::dot(start, start);
    const float length2 = glm::dot(edge, edge);
    if (along >= length2) return glm::dot(p - b, p - b);
    return glm::dot(start, start) - along * along / length2;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float length2 = glm::dot(edge, edge);
    const float t = length2 > 0 ? Clamp01(glm::dot(p - a, edge) / length2) : 0;
    return glm::distance(p, a + edge * t);
}

bool CrossesOutline(Vec2 a, Vec2 b, std::span<const Vec2> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (Crossing(a, b, corners[i], corners[(i + 1) % corners.size()])) return true;
    }
    return false;
}

}  // namespace

bool Collider::IsPresent() const {
    // A node scaled to nothing has no inverse transform, which the point and segment tests of
    // boxes and polygons need.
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

// Most shapes lie far from a ray, and a circle round each is quick to rule out.
float Collider::EntryShare(Vec2 from, Vec2 to) const {
    if (!IsPresent()) return kMiss;
    const Affine toWorld = ShapeToWorld();
    const float reach = Reach(toWorld);
    if (SquaredDistanceToSegment(toWorld.origin, from, to) > reach * reach) return kMiss;
    return EntryAlong(toWorld, from, to);
}

bool Collider::Touches(const Collider& other) const {
    if (!IsPresent() || !other.IsPresent() || !WorldBox().Overlaps(other.WorldBox())) return false;
    const Outline a = WorldOutline();
    const Outline b = other.WorldOutline();
    // No corners means a circle. A polygon without points lands here as well, as a circle of
    // radius 0.
    if (a.corners.empty() && b.corners.empty()) {
        return glm::distance(a.center, b.center) <= a.radius + b.radius;
    }
    if (a.corners.empty() || b.corners.empty()) {
        const Outline& round = a.corners.empty() ? a : b;
        const std::span<const Vec2> corners = a.corners.empty() ? b.corners : a.corners;
        // This finds a circle that lies wholly within the outline, too far from the edges for the
        // loop below to notice.
        if (IsInside(corners, round.center)) return true;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (DistanceToSegment(round.center, corners[i], corners[(i + 1) % corners.size()]) <=
                round.radius)
                return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        if (CrossesOutline(a.corners[i], a.corners[(i + 1) % a.corners.size()], b.corners)) return true;
    }
    // With no edges crossing, the shapes are apart or one lies wholly in the other, so one corner
    // of each is enough to tell.
    return IsInside(a.corners, b.corners.front()) || IsInside(b.corners, a.corners.front());
}

Affine Collider::ShapeToWorld() const {
    // The offset goes through the node's transform: with a scale of 2, an offset of (1, 0) lies 2
    // world units away.
    return GetNode()->WorldTransform() * Affine::Of(offset);
}

void Collider::OnEnable() {
    Use<Colliders>().Join(this);
}

void Collider::OnDisable() {
    // The service can be gone before the collider, and then there is no list to leave.
    if (auto* colliders = FindService<Colliders>()) colliders->Leave(this);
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

float CircleCollider::Reach(const Affine& /*toWorld*/) const {
    return WorldRadius();
}

float CircleCollider::EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const {
    const float r = WorldRadius();
    const Vec2 along = to - from;
    const Vec2 start = from - toWorld.origin;
    const float a = glm::dot(along, along);
    const float b = glm::dot(start, along);
    const float c = glm::dot(start, start) - r * r;
    // Half-b form of a * t * t + 2 * b * t + c = 0. From (-3, 0) to (1, 0) with radius 1 at the
    // origin, a = 16, b = -12 and c = 8, so the discriminant is 16 and the share (12 - 4) / 16 =
    // 0.5. The next line sorts out a start inside, no length, heading away and passing by; a share
    // above 1 lies beyond the segment's end.
    const float discriminant = b * b - a * c;
    if (c <= 0 || a == 0 || b >= 0 || discriminant < 0) return kMiss;
    return (-b - std::sqrt(discriminant)) / a;
}

Collider::Outline CircleCollider::WorldOutline() const {
    return {ShapeToWorld().origin, WorldRadius(), {}};
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    return Rect::Around(Vec2(0), size).Contains(ShapeToWorld().Inverse().Point(worldPoint));
}

Rect BoxCollider::WorldBox() const {
    return ShapeToWorld().Bounds(Rect::Around(Vec2(0), size));
}

// In the box's own space it is upright, and the share of the segment is the same as in the world.
float BoxCollider::Reach(const Affine& toWorld) const {
    return glm::dot(glm::abs(size) / 2.f, Stretch(toWorld));
}

float BoxCollider::EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const {
    const Affine toShape = toWorld.Inverse();
    const Vec2 start = toShape.Point(from);
    const Vec2 along = toShape.Point(to) - start;
    const Vec2 half = glm::abs(size) / 2.f;
    // The segment is inside the box while it is between both pairs of sides, so the latest entry
    // and the earliest exit count. Starting at -1 leaves `enter` negative when the segment begins
    // inside, which is a miss; starting at 1 ends the search with the segment.
    float enter = -1;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return kMiss;
            continue;
        }
        float near = (-half[axis] - start[axis]) / along[axis];
        float far = (half[axis] - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter < 0 || enter > leave ? kMiss : enter;
}

Collider::Outline BoxCollider::WorldOutline() const {
    const Affine toWorld = ShapeToWorld();
    const Vec2 half = size / 2.f;
    // The corners go round in order, since neighbours in the list are taken as edges.
    return {toWorld.origin,
            0,
            {toWorld.Point(-half), toWorld.Point({half.x, -half.y}), toWorld.Point(half),
             toWorld.Point({-half.x, half.y})}};
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    return IsInside(points, ShapeToWorld().Inverse().Point(worldPoint));
}

Rect PolygonCollider::WorldBox() const {
    const Affine toWorld = ShapeToWorld();
    // Starts from a real point, because the origin may lie outside the shape and would swell the
    // box.
    Rect box = Rect::Around(points.empty() ? toWorld.origin : toWorld.Point(points.front()), Vec2(0));
    for (const Vec2 point : points) box = box.Including(toWorld.Point(point));
    return box;
}

float PolygonCollider::Reach(const Affine& toWorld) const {
    Vec2 farthest(0);
    // The largest x and y may come from different points: (3, 0) and (0, 4) give (3, 4), which
    // still bounds both.
    for (const Vec2 point : points) farthest = glm::max(farthest, glm::abs(point));
    return glm::dot(farthest, Stretch(toWorld));
}

float PolygonCollider::EntryAlong(const Affine& toWorld, Vec2 from, Vec2 to) const {
    const Affine toShape = toWorld.Inverse();
    return EntryInto(points, toShape.Point(from), toShape.Point(to));
}

Collider::Outline PolygonCollider::WorldOutline() const {
    const Affine toWorld = ShapeToWorld();
    Outline outline{toWorld.origin, 0, {}};
    for (const Vec2 point : points) outline.corners.push_back(toWorld.Point(point));
    return outline;
}

}  // namespace Engine
