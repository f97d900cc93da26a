/*
 * Computes eased progress and smooth curves through keys. Each family is written once, as its
 * ease-in, and the free Evaluate mirrors and halves that for the other two shapes. Curve::Evaluate
 * joins neighbouring keys by a cubic with the slopes that SlopeAt gives.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

// `Ease` lists each of these three times: In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four pieces of one parabola. As 7.5625 is 2.75 squared, the first reaches exactly 1 at t = 1 /
// 2.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are settled first because not every formula meets them: Expo gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on both enums keeping the same order. OutCubic has index 7: 7 / 3 = 2 is Cubic, and 7
    // % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    overshoot *= 1.525f;  // Each half covers half the way, and should swing out as far as a whole.
    // InOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return time;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // Keys must be in order of time. `time` is now strictly between the first and the last, so the
    // search ends inside the list and `span` is above 0.
    std::size_t next = 1;
    while (_keys[next].time < time) ++next;
    const Key from = _keys[next - 1];
    const Key to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Zero at both keys, so it sets the slopes there and leaves the values alone.
    const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

// The harmonic mean of the slopes on both sides keeps the line from swinging past its keys.
float Curve::SlopeAt(std::size_t index) const {
    // The end keys are level, and have no neighbour on one side to measure against.
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const auto slope = [](Key a, Key b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. A turning point or a flat side gives 0, which
    // also avoids dividing by a sum of zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Engine
