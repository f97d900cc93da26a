#pragma once

#include <array>
#include <vector>

#include "framework/activity.h"

/// A star that leaps up from below the boat in an arc, and falls back out of view unless it is hooked. It
/// waits in its pool while it is inactive; a finished leap deactivates it.
class SleepStar : public Component {
public:
    /// One leap of `duration` seconds.
    virtual void SetStar(float duration);
    /// The lesson's leap, which stops at its top and calls `callback`.
    void SetTutoStar(Action callback);
    /// The pulse of a star that waits to be caught.
    void SetStarAni();
    /// Shows trail `index` alone; -1 hides them all.
    void SetTail(int index);
    void TailOff();
    virtual void SetSortingOrder();

    /// The left and right ends of the launch line; the heights of the lowest and highest tops.
    std::array<Ref<Node>, 4> pos;
    /// Trail 0 follows the leap.
    std::vector<Ref<ParticleSystem>> tails;
    Ref<SpriteRenderer> sprite;

protected:
    /// Sends the star from a point of the launch line: up and down by `curve`, sideways by `dir`.
    void Leap(float duration, float degrees, Node* turning);

    /// The sideways travel of the leap.
    float dir = 0;
};

/// A dark star: it leaps as a star does, but only its picture turns. The fishing stage knows it by the "dark"
/// in its name.
class SleepDarkStar : public SleepStar {
public:
    void SetStar(float duration) override;
    void SetSortingOrder() override;
};

/// The rise and fall of a leap: up to the top at half time, and back down.
Curve LeapCurve();
