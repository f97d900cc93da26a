/*
 * Finds the nearest collider along a ray by asking each candidate for its `Entry` on the segment
 * from the origin to the ray's end; the two `Raycast` forms differ only in the candidates and the
 * filter.
 */
#include "engine/physics/ray.h"

#include "engine/physics/colliders.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

std::optional<RayHit> Nearest(Vec2 origin, Vec2 direction, float length, auto&& colliders, auto&& isWanted) {
    // Normalized, so that only `length` sets how far the ray goes.
    const Vec2 end = origin + Normalized(direction) * length;
    std::optional<RayHit> nearest;
    float share = 2;
    for (Collider* collider : colliders) {
        if (!collider || !isWanted(*collider)) continue;
        const std::optional<float> entry = collider->Entry(origin, end);
        // On a tie the earlier candidate stays.
        if (!entry || *entry >= share) continue;
        share = *entry;
        // The share becomes a world distance: 0.25 of a length of 8 is 2.
        nearest = RayHit{collider, collider->GetNode(), share * length, Lerp(origin, end, share)};
    }
    return nearest;
}

}  // namespace

const std::string& RayHit::Name() const {
    return node->Name();
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return Nearest(origin, direction, length, Use<Colliders>().OnStage(),
                   [layers](const Collider& collider) { return (LayerBit(collider.layer) & layers) != 0; });
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                              std::span<const Ref<BoxCollider>> boxes) {
    return Nearest(origin, direction, length, boxes, [](const Collider&) { return true; });
}

}  // namespace Engine
