/*
 * Each frame, after the other updates, this gathers the box colliders near the node, casts a fan
 * of rays through them and rebuilds the mesh from the ray ends. Two lists keep the questions
 * apart: `_sight` holds hiding places and the baby and settles `checkBaby`, while `_shape` holds
 * hiding places alone and sets how far the drawn gaze reaches.
 */
#include "activities/hide/field_of_view.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/ray.h"

Vec2 FieldOfView::GetVectorFromAngle(float degrees) {
    return Direction(degrees);
}

int FieldOfView::GetAngleFromVector(Vec2 direction) {
    const float length = glm::length(direction);
    // A vector too short to have a direction gives 0 instead of a division by zero.
    float degrees = length < kShortest ? 0 : AngleOf(direction / length);
    // The shift comes before the rounding, so -0.3 becomes 359.7 and then 360, not 0.
    if (degrees < 0) degrees += 360;
    // The default rounding of the floating-point unit sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(degrees));
}

void FieldOfView::Awake() {
    mesh = GetNode()->Get<MeshRenderer>();
    mesh->sortingOrder = kOrder;
}

void FieldOfView::GatherWithinReach(Vec2 origin) {
    _sight.clear();
    _shape.clear();
    const Rect reach{origin - Vec2(viewDistance), origin + Vec2(viewDistance)};
    for (Collider* collider : Use<Colliders>().OnStage()) {
        const LayerMask layer = LayerBit(collider->layer);
        if ((layer & (objectLayerMask | babyLayerMask)) == 0) continue;
        auto* box = dynamic_cast<BoxCollider*>(collider);
        if (!box || !box->Bounds().Overlaps(reach)) continue;
        _sight.emplace_back(box);
        if ((layer & objectLayerMask) != 0) _shape.emplace_back(box);
    }
    _blind =
        std::ranges::any_of(_shape, [origin](const BoxCollider* box) { return box->OverlapPoint(origin); });
}

// With `fov` 90 and `rayCount` 180 the rays run from 45 down to -45 degrees in steps of 0.5, which
// makes 181 rays, 182 vertices and 180 triangles. `rayCount` must be at least 1, as it divides the
// opening.
void FieldOfView::DrawFOV() {
    const Node* node = GetNode();
    const Vec2 origin = node->Position();
    const float turned = node->Rotation();
    GatherWithinReach(origin);

    float angle = fov / 2;
    const float angleIncrease = fov / static_cast<float>(rayCount);
    std::vector<MeshVertex>& vertices = mesh->vertices;
    std::vector<int>& triangles = mesh->triangles;
    // The gaze fades as it goes.
    vertices.assign(rayCount + 2, MeshVertex{Vec2(0), Vec2(0), Color::White().WithAlpha(kFarAlpha)});
    vertices.front().color = Color::White();
    triangles.assign(static_cast<std::size_t>(rayCount) * 3, 0);
    int vertexIndex = 1;
    int triangleIndex = 0;
    checkBaby = false;
    for (int ray = 0; ray <= rayCount; ++ray) {
        const Vec2 direction = GetVectorFromAngle(turned + angle);
        if (!checkBaby && !_blind) {
            const std::optional<RayHit> sight = Raycast(origin, direction, viewDistance, _sight);
            // Only the nearest hit counts, so a hiding place in front of the baby keeps it unseen;
            // one ray that meets the baby is enough for the frame.
            checkBaby = sight && sight->Name() == kBabyName;
        }
        const std::optional<RayHit> blocked = Raycast(origin, direction, viewDistance, _shape);
        // The world distance is used as it is in the node's space, so the node needs a world scale
        // of 1.
        const float reach = _blind ? 0 : blocked ? blocked->distance : viewDistance;
        // The mesh turns with the node, so the ends leave its rotation out.
        vertices.at(vertexIndex).position = GetVectorFromAngle(angle) * reach;
        // From the second ray on, each closes a triangle with the tip and the end before it: ray 1
        // gives 0, 1, 2.
        if (ray > 0) {
            triangles.at(triangleIndex) = 0;
            triangles.at(triangleIndex + 1) = vertexIndex - 1;
            triangles.at(triangleIndex + 2) = vertexIndex;
            triangleIndex += 3;
        }
        ++vertexIndex;
        angle -= angleIncrease;
    }
}
