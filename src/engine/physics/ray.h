#pragma once

#include <optional>
#include <span>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace Engine {

struct RayHit {
    const BoxCollider* collider;
    float distance;
};

/// The nearest of `boxes` that a ray along the unit vector `direction` enters within `length`. It passes
/// through hidden and disabled boxes, and out of one that it starts in.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                              std::span<const Ref<BoxCollider>> boxes);

}  // namespace Engine
