#pragma once

#include <array>

#include "engine/prelude.h"

/// Flies a prop along a quadratic Bezier curve.
class BezierMove : public Component {
public:
    /// The prop grows or shrinks to `scale` on the way. Half-way `halfCallback` runs and the prop takes the
    /// sorting order `sorting`, so that it can dive behind the rim of what it lands in.
    virtual void MoveBezier(Node* tr, int sorting, float animationTime, float scale, Action halfCallback = {},
                            Action callback = {});

    /// Moves the start, takes `end` (unless null) as the end point, and centres the arc between them.
    void SetPos(const Node* start, Node* end);
    void SetPos(Vec2 start, Vec2 end);

    /// Start, control point and end. They are read all through a flight, so moving one bends it.
    std::array<Ref<Node>, 3> pos;
    bool isMove = false;

protected:
    float a = 0;
};
