#include "engine/physics/ray.h"

#include <box2d/box2d.h>

#include "engine/scene/node.h"

namespace Engine {

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                              std::span<const Ref<BoxCollider>> boxes) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* box : boxes) {
        const Node* node = box->GetNode();
        if (!box->Enabled() || !node->ActiveInHierarchy()) continue;
        const Vec2 from = node->ToLocal(origin) - box->offset;
        const Vec2 to = node->ToLocal(origin + direction * length) - box->offset;
        const Vec2 half = box->size / 2.f;
        const b2AABB shape{{-half.x, -half.y}, {half.x, half.y}};
        b2RayCastOutput hit{};
        if (!shape.RayCast(&hit, {{from.x, from.y}, {to.x, to.y}, 1})) continue;
        const float distance = hit.fraction * length;
        if (!nearest || distance < nearest->distance) nearest = RayHit{box, distance};
    }
    return nearest;
}

}  // namespace Engine
