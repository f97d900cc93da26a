#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/prelude.h"

/// Counts the frames between a finger's drag events. A frame brings one drag event at most, and a slow
/// picture brings fewer, so a rule made for one event a frame holds at any picture rate when it is scaled by
/// `Frames`.
class DragPace {
public:
    /// On the press.
    void Begin() { _last = Time::Frame(); }
    /// The frames since `Begin` or the last call, one at least and `most` at most.
    float Frames(float most = kMostFrames) {
        const std::int64_t now = Time::Frame();
        const auto frames = static_cast<float>(now - std::exchange(_last, now));
        return std::clamp(frames, 1.f, most);
    }

    /// As many frames as the game makes before it shows a picture, when drawing is slowest.
    static constexpr float kMostFrames = 15;

private:
    std::int64_t _last = 0;
};
