/*
 * Counts fixed steps of 1/60 second in a service of the current world. Advance moves the frame
 * number and the scaled time together; UnscaledNow and the default date are worked out from the
 * frame number, so a scale of 0 stops Now but not them.
 */
#include "engine/core/time.h"

#include "engine/core/service.h"

namespace Engine::Time {
namespace {

constexpr std::int64_t kFixedDayMillis = 1'767'268'800'000;  // Noon on 1 January 2026, UTC.

struct Clock : Service {
    std::int64_t frame = 0;
    double now = 0;
    float scale = 1;
    std::function<std::int64_t()> wallClock;
};

}  // namespace

float Delta() {
    return kStep * Scale();
}

double Now() {
    return Use<Clock>().now;
}

double UnscaledNow() {
    return static_cast<double>(Frame()) / kFramesPerSecond;
}

std::int64_t Frame() {
    return Use<Clock>().frame;
}

float Scale() {
    return Use<Clock>().scale;
}

void SetScale(float scale) {
    Use<Clock>().scale = scale;
}

std::int64_t UnixMillis() {
    const Clock& clock = Use<Clock>();
    // Multiplies before dividing, so that frame 90 gives 1500 ms; dividing 1000 by 60 first would
    // cut every step to 16 ms.
    return clock.wallClock ? clock.wallClock() : kFixedDayMillis + clock.frame * 1000 / kFramesPerSecond;
}

std::int64_t UnixSeconds() {
    return UnixMillis() / 1000;
}

void SetWallClock(std::function<std::int64_t()> unixMillis) {
    Use<Clock>().wallClock = std::move(unixMillis);
}

void Advance() {
    Clock& clock = Use<Clock>();
    ++clock.frame;
    clock.now += static_cast<double>(clock.scale) / kFramesPerSecond;
}

}  // namespace Engine::Time
