#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace Engine {

struct RayHit {
    Collider* collider;
    Node* node;
    float distance;
    Vec2 point;

    /// The name of the node that was hit.
    const std::string& Name() const;
};

/// The nearest collider on one of `layers` that a ray along `direction` goes into within `length`. It
/// passes through disabled and hidden colliders, and out of one that it starts in.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = kAllLayers);

/// The same, among these boxes only, whatever their layers.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                              std::span<const Ref<BoxCollider>> boxes);

}  // namespace Engine
