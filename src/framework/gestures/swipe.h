#pragma once

#include "engine/prelude.h"

/// A stroke that goes more than a set distance from where it was pressed. Call `Begin` on the press, and ask
/// `IsDone` on each drag.
class Swipe {
public:
    static Swipe Up(float distance) { return {{0, 1}, distance}; }
    static Swipe Down(float distance) { return {{0, -1}, distance}; }
    static Swipe Left(float distance) { return {{-1, 0}, distance}; }
    static Swipe Right(float distance) { return {{1, 0}, distance}; }
    /// To the left or to the right.
    static Swipe Sideways(float distance) { return {{1, 0}, distance, true}; }

    void Begin();
    bool IsDone() const;
    /// Where it was pressed, in the world.
    Vec2 Origin() const { return _origin; }

private:
    Swipe(Vec2 direction, float distance, bool eitherWay = false)
        : _direction(direction), _distance(distance), _eitherWay(eitherWay) {}

    Vec2 _direction;
    float _distance;
    bool _eitherWay;
    Vec2 _origin{0};
};
