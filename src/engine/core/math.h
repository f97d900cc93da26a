#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Exact at both ends; `t` is not limited to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

/// Where `value` lies between the two, limited to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.f);
}

/// The unit vector at `degrees` counter-clockwise from the right, and the way back.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

/// Like `glm::normalize`, but leaves the zero vector as it is.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2(0);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A transform that is scaled to nothing has no inverse; it gets one that maps everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = std::abs(determinant) < 1e-20f ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The smallest rectangle round the transformed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
};

}  // namespace Engine
