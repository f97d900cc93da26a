#pragma once

#include <vector>

#include "engine/prelude.h"

/// A smooth closed line through `points`, in its node's space, that moves with the node. The cut round a
/// doll runs along one.
class CutPath : public Component {
public:
    /// The point a share `t` of the way round, in the world; 0 and 1 are the same point.
    Vec2 Point(double t) const;

    /// In the order of the way round, the first one last too.
    std::vector<Vec2> points;

private:
    void Sample() const;

    /// Even steps along the line, and the share of the way at each.
    mutable std::vector<Vec2> _samples;
    mutable std::vector<double> _shares;
};
