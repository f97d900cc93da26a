#pragma once

#include "framework/widgets/bezier_move.h"

/// A curve mover that, half-way, gives every sprite of the prop its own order from `sorting` up, so that a
/// flower of several pictures dives behind a rim whole.
class ArtBezierMove : public BezierMove {
public:
    void MoveBezier(Node* tr, int sorting, float animationTime, float scale, Action halfCallBackk = {},
                    Action callback = {}) override;
};
