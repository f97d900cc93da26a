#pragma once

#include <chrono>

/// Keeps the fixed steps of the game in time with the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game goes on from where it was, rather than racing to catch up.
    static constexpr int kMostStepsAtOnce = 4;

    explicit FramePacer(Clock::time_point now) : _nextStep(now) {}

    /// When the next step is due.
    Clock::time_point NextStep() const { return _nextStep; }
    /// How many steps to make before the next picture, one at least.
    int TakeSteps(Clock::time_point now);

private:
    Clock::time_point _nextStep;
};
