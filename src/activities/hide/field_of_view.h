#pragma once

#include "engine/prelude.h"

/// One of Vovud's view cones: a fan of rays from its node, drawn as a mesh that stops where a hiding place
/// blocks the view. The same rays tell whether the baby, whose collider is named "Baby", is in sight.
class FieldOfView : public Component {
public:
    /// True when a ray saw the baby in the last frame.
    bool checkBaby = false;

    /// The opening, in degrees, round the node's x axis.
    float fov = 90;
    /// The fan has one ray more than this.
    int rayCount = 180;
    float viewDistance = 5;
};
