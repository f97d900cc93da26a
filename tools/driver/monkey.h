#pragma once

#include <random>

#include "driver/driver.h"

/// A child who mashes: taps, drags, swipes and pauses by chance, half of them aimed at touchable things.
/// It keeps off the buttons that leave the scene or quit: those named "Back...", "Skip...", "Quit..." or
/// "Enter...".
class Monkey {
public:
    Monkey(Driver& driver, std::mt19937& random) : _driver(driver), _random(random) {}

    /// Stops early when the scene ends all the same.
    void Run(float seconds);

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    bool Chance(float share) { return Between(0, 1) < share; }
    Vec2 Anywhere();
    Vec2 Somewhere();
    void Gesture();
    void Scribble();
    /// To a shape that some screen has, from a phone held upright to a wide tablet.
    void Resize();

    Driver& _driver;
    std::mt19937& _random;
    /// Of the window when the run began.
    float _area = 0;
};
