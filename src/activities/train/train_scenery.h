#pragma once

#include <vector>

#include "engine/prelude.h"

/// The track, the things on the wall and the wall itself, which scroll past the standing train.
class TrainScenery : public Component {
public:
    /// Lays the rails and the wall panels side by side from the left, and the wall's things in `order`.
    void Lay(const std::vector<int>& order) const;
    /// Moves it all by `dx`. What leaves on the left comes back on the right: a wall panel once it is past
    /// `panelWrapX`, by `panelJump`.
    void Scroll(float dx, float panelWrapX, float panelJump) const;

    Ref<Node> railParent;
    Ref<Node> objectParent;
    Ref<Node> backgroundParent;
};
