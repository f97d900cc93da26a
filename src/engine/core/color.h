/*
 * Holds a colour as four floats and does plain arithmetic on them, without clamping, so products
 * and blends can leave 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// Red, green, blue and straight alpha, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, so each channel is one byte: 0xFF8000 gives 1,
        // 128 / 255 (about 0.5) and 0. Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    const float s = 1 - t;
    return {from.r * s + to.r * t, from.g * s + to.g * t, from.b * s + to.b * t, from.a * s + to.a * t};
}

}  // namespace Engine
