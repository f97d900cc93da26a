#pragma once

#include <cstdint>
#include <functional>

/// The game's clock. It moves by one fixed step a frame, whatever the wall clock does.
namespace Engine::Time {

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.f / kFramesPerSecond;

/// Sums of steps miss round numbers by a hair; a wait that is this near its end is over.
constexpr double kTolerance = 1e-4;

/// This frame's seconds, and the seconds since the start, both stretched by the time scale.
float Delta();
double Now();

/// Seconds since the start that the time scale does not touch.
double UnscaledNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// The date. Unless a clock is set, it starts on a fixed day and moves with `UnscaledNow`.
std::int64_t UnixMillis();
std::int64_t UnixSeconds();
void SetWallClock(std::function<std::int64_t()> unixMillis);

/// Called by the world.
void Advance();

}  // namespace Engine::Time
