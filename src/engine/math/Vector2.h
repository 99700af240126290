/*
 * Two-component float vector math, passed by value and mostly constexpr; the functions using
 * std::sqrt are plain runtime code.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    float Magnitude() const { return std::sqrt(x * x + y * y); }

    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
// A zero s isn't caught: the components become infinite or NaN.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Exact comparison; use ApproxEqual for computed values.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

// Clamping t keeps the result between a and b: from (0, 10) to (4, 20), t = 0.5 gives (2, 15) and
// t = 3 is treated as 1.
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Compares each axis separately with eps included, so the diagonal distance may exceed eps.
constexpr bool ApproxEqual(Vector2 a, Vector2 b, float eps) {
    return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps;
}

}  // namespace engine
