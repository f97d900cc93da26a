/*
 * Gives one animated value for a time, from keys or, without keys, from a sine wave. Spread keys
 * and waves take time as a fraction of the clip, timed keys as it is, and `At` converts before it
 * looks anything up.
 */
#include "engine/skeleton/keys.h"

#include "engine/core/math.h"

namespace Engine {

Keys Keys::Timed(std::vector<Key> keys) {
    std::vector<Curve::Key> points;
    points.reserve(keys.size());
    for (const Key& key : keys) points.push_back({key.time, key.value});

    Keys result;
    result._keys = std::move(keys);
    result._smooth = Curve(std::move(points));
    return result;
}

Keys Keys::Spread(const std::vector<float>& values, bool stepped) {
    // Three values lie at 0, 0.5 and 1, but stepped ones at 0, 1/3 and 2/3, so that the last is
    // held as long as the others. The maximum avoids dividing by zero for a single value.
    const float gaps = std::max(1.f, static_cast<float>(values.size()) - (stepped ? 0.f : 1.f));
    std::vector<Key> keys;
    keys.reserve(values.size());
    for (float value : values) {
        keys.push_back({.time = static_cast<float>(keys.size()) / gaps, .value = value, .step = stepped});
    }
    Keys result = Timed(std::move(keys));
    result._spread = true;
    return result;
}

Keys Keys::Wave(float middle, float size, float cycles, float lag) {
    Keys result;
    result._spread = true;
    result._wave = {middle, size, cycles, lag};
    return result;
}

float Keys::At(float time, float clipLength) const {
    if (_spread) time = clipLength > 0 ? time / clipLength : 0;
    if (_keys.empty())
        return _wave.middle + _wave.size * std::sin(2 * kPi * (time * _wave.cycles - _wave.lag));

    // Finds the first key later than `time`. Its `step` and `ease` describe the way towards it, so
    // a stepped key holds the value before it until its own time comes.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end() || next->step) return last.value;
    if (!next->ease) return _smooth.Evaluate(time);
    return Lerp(last.value, next->value, Evaluate(*next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace Engine
