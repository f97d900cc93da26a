/*
 * Turns a closed ring of points into a smooth line that is read by distance, not by point number.
 * The first call to Point samples the ring, and later calls search those samples, so the points
 * have to be complete before it.
 */
#include "activities/art/doll/cut_path.h"

namespace {

constexpr int kStepsPerPoint = 24;

/// Catmull-Rom through b and c, with a and d for the slopes.
Vec2 Between(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * ((2.0f * b) + (c - a) * s + (2.0f * a - 5.0f * b + 4.0f * c - d) * s2 +
                   (3.0f * b - a - 3.0f * c + d) * s3);
}

}  // namespace

void CutPath::Sample() const {
    const int n = static_cast<int>(points.size());
    // Wraps round the ring both ways: with 17 points, -1 gives 16 and 17 gives 0.
    const auto at = [&](int i) { return points.at(((i % n) + n) % n); };
    _samples.clear();
    for (int i = 0; i < n; ++i) {
        for (int step = 0; step < kStepsPerPoint; ++step) {
            const float s = static_cast<float>(step) / kStepsPerPoint;
            _samples.push_back(Between(at(i - 1), at(i), at(i + 1), at(i + 2), s));
        }
    }
    // The loop stops one step short of the start, so the first point is added again to close the
    // ring.
    _samples.push_back(points.front());
    _shares.assign(_samples.size(), 0);
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        _shares[i] = _shares[i - 1] + glm::distance(_samples[i - 1], _samples[i]);
    }
    // The total itself is divided last, so `back()` keeps its value for all the shares before it
    // and ends as 1.
    for (double& share : _shares) share /= _shares.back();
}

Vec2 CutPath::Point(double t) const {
    if (points.size() < 3) return GetNode()->Position();
    if (_samples.empty()) Sample();
    t = std::clamp(t, 0.0, 1.0);
    const auto next = std::upper_bound(_shares.begin(), _shares.end(), t);
    // The sample after `t`, held between 1 and the last so that `i - 1` exists and `t` = 1 stays
    // inside. Shares of 0, 0.25, 0.5 and 1 put `t` = 0.3 at `i` = 2 with `s` = 0.2.
    const auto i = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(next - _shares.begin(), 1, std::ssize(_shares) - 1));
    const double span = _shares[i] - _shares[i - 1];
    const auto s = static_cast<float>(span > 0 ? (t - _shares[i - 1]) / span : 0);
    return GetNode()->ToWorld(glm::mix(_samples[i - 1], _samples[i], s));
}
