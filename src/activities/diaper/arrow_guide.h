#pragma once

#include <vector>

#include "framework/activity.h"

/// An arrow that shows a swipe, and the local points between which it glides.
struct GlidingArrow {
    SpriteRenderer* arrow;
    Vec2 from;
    Vec2 to;
};

/// A guide in which the arrows fade in, glide with a sound, and fade out.
Sequence ArrowGuide(const Tracked* owner, const std::vector<GlidingArrow>& arrows, float delay, int loop);
