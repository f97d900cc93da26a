#pragma once

#include "activities/bath/bath.h"

/// The paint play ends: the baby swims about among the floating paints, and the bath goes on to its last
/// stage.
class Bath02Finish : public BaseLifeCycle {
public:
    /// The baby's holder, which swims in to local x 0.
    Ref<Node> babyPos;
    /// They rise to the water's surface and bob there.
    std::vector<Ref<Node>> paints;
    Curve curve{{0, 0}, {0.5f, 1}, {1, 0}};

private:
    void Begin() override;
    Routine Play();
};
