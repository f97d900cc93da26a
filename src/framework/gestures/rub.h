#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

/// Work that takes some seconds of rubbing, over any number of strokes. Call `Stroke` on each drag inside the
/// zone: a finger that rests raises no drags, and so does no work.
class Rub {
public:
    explicit Rub(float seconds) : _needed(seconds) {}

    /// `frames`: the frames that this drag stands for, where a slow pointer raises fewer drags than one a
    /// frame (see `DragPace`).
    void Stroke(float frames = 1) { _done += Engine::Time::Delta() * frames; }
    void Reset() { _done = 0; }

    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : _done / _needed; }
    bool IsDone() const { return _done >= _needed - Engine::Time::kTolerance; }

private:
    float _needed;
    float _done = 0;
};
