#pragma once

#include <chrono>

/// Keeps the fixed steps of the game in time with the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A quarter of a second. Slow pictures, as a large window without a graphics card on a busy machine
    /// draws, still see the game keep time down to four pictures a second; after a longer stall the game goes
    /// on from where it was, rather than racing to catch up.
    static constexpr int kMostStepsAtOnce = 15;

    explicit FramePacer(Clock::time_point now) : _nextStep(now) {}

    /// When the next step is due.
    Clock::time_point NextStep() const { return _nextStep; }
    /// How many steps to make before the next picture, one at least.
    int TakeSteps(Clock::time_point now);

private:
    Clock::time_point _nextStep;
};
