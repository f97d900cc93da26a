#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

/// Exactly 0 at or before `t` 0, and exactly 1 at or after `t` 1. Only the Back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// A smooth line through keys, level at its ends and turning points: `Curve{{0, 0}, {0.5f, 1}, {1, 0}}`.
/// Without keys it is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace Engine
