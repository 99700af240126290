/*
 * Three-component float vector math for positions, directions and sizes. The named operations
 * build on the free operators, which are declared after the struct, so the members that need them
 * are only declared inside it and defined below. Equality is exact, while Normalized maps very
 * short vectors to an exact zero that callers can test for.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Left-handed, y up: +x right, +z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Avoids the square root, which is enough for comparing lengths and keeps it constexpr: (3, 4,
    // 0) gives 25, where Magnitude gives 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const;

    constexpr Vector3& operator+=(Vector3 v);
    constexpr Vector3& operator-=(Vector3 v);
    constexpr Vector3& operator*=(float s);
    constexpr Vector3& operator/=(float s);

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(right, up) is (0, 0, 1), which is forward,
    // and Cross(up, right) is back. Parallel or zero vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Steps from current towards target by at most maxDelta, landing exactly on target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
// Division by zero is not caught here; Normalized and MoveTowards test the length before they
// divide.
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

// The compound forms go through the binary operators, so both spellings give the same result. The
// argument is a copy, so v += v works too.
constexpr Vector3& Vector3::operator+=(Vector3 v) { return *this = *this + v; }
constexpr Vector3& Vector3::operator-=(Vector3 v) { return *this = *this - v; }
constexpr Vector3& Vector3::operator*=(float s) { return *this = *this * s; }
constexpr Vector3& Vector3::operator/=(float s) { return *this = *this / s; }

inline Vector3 Vector3::Normalized() const {
    const float magnitude = Magnitude();
    // Too short to carry a direction; dividing would only amplify rounding noise.
    return magnitude > 1e-5f ? *this / magnitude : zero();
}

inline float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

// A t outside 0..1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15, where Lerp stops at 10.
constexpr Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returning target itself avoids overshoot and rounding: with maxDelta 3, x goes from 0 to 3
    // on the way to 10, but from 9 straight to 10. The zero test matters for a negative maxDelta,
    // which passes the first test and would otherwise divide by zero.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDelta;
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 keeps small angles precise where acos of the dot product would not.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

constexpr bool ApproxEqual(Vector3 a, Vector3 b, float eps) {
    return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps && Mathf::Abs(a.z - b.z) <= eps;
}

}  // namespace engine
