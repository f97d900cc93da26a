#pragma once

#include <deque>

#include "engine/prelude.h"

/// Stretches a touch area over where its node has been in the last moments, so that a small, slow finger
/// aimed at something that moves on still meets it: a wish bubble on a crawling baby. It grows sideways and
/// up, never down over the one that carries it.
class TrailingTouch : public Component {
public:
    /// The box keeps its own size and place, and grows from there.
    TrailingTouch(BoxCollider* box, float seconds);

protected:
    void LateUpdate() override;
    void OnEnable() override { _trail.clear(); }

private:
    Ref<BoxCollider> _box;
    Vec2 _size;
    Vec2 _center;
    std::size_t _frames;
    /// The box's centre in the world, the oldest first.
    std::deque<Vec2> _trail;
};
