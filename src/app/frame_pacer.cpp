/*
 * Counts the whole steps that are due and moves the due time on by as many.
 */
#include "app/frame_pacer.h"

#include <algorithm>

#include "engine/core/time.h"

int FramePacer::TakeSteps(Clock::time_point now) {
    constexpr auto kStep = Clock::duration(std::chrono::seconds(1)) / Engine::Time::kFramesPerSecond;
    // Forgets all but the last 14 overdue steps, so the count below cannot exceed 15.
    _nextStep = std::max(_nextStep, now - (kMostStepsAtOnce - 1) * kStep);
    const int steps = 1 + static_cast<int>(std::max(now - _nextStep, Clock::duration(0)) / kStep);
    _nextStep += steps * kStep;
    return steps;
}
