#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

/// One of Vovud's view cones: a fan of rays from its node, drawn by the node's mesh and cut short where a
/// hiding place blocks the view. The same rays tell whether the baby, whose collider is named "Baby", is in
/// sight. Rays stop only at box colliders.
class FieldOfView : public Component {
public:
    static constexpr const char* kBabyName = "Baby";
    /// The mesh's sorting order.
    static constexpr int kOrder = 15;

    /// The unit vector at that angle, in degrees counter-clockwise from the x axis.
    static Vec2 GetVectorFromAngle(float degrees);
    /// The angle of a direction in whole degrees, from 0 to 360; halves go to the even neighbour.
    static int GetAngleFromVector(Vec2 direction);

    /// Casts the rays and lays out the mesh. It runs after every frame.
    void DrawFOV();

    /// True when a ray saw the baby in the last frame.
    bool checkBaby = false;

    /// The opening, in degrees, round the node's x axis.
    float fov = 90;
    /// The fan has one ray more than this.
    int rayCount = 180;
    float viewDistance = 5;
    /// The hiding places, which cut the rays short, and the baby, whom they look for.
    LayerMask objectLayerMask = 0;
    LayerMask babyLayerMask = 0;

    /// On the same node. Its corners are the fan's tip and then the end of each ray, in the node's space.
    Ref<MeshRenderer> mesh;

protected:
    void Awake() override;
    void LateUpdate() override { DrawFOV(); }

private:
    static constexpr float kShortest = 1e-5f;
    static constexpr float kFarAlpha = 0.6f;

    /// Only what lies within reach can stop a ray.
    void GatherWithinReach(Vec2 origin);

    /// The node stands inside a hiding place, which blocks every ray from its very start.
    bool _blind = false;
    std::vector<Ref<BoxCollider>> _sight;
    std::vector<Ref<BoxCollider>> _shape;
};
