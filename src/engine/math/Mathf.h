#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, as in the engine the game was designed in (not the machine epsilon).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// A wide result brought back into 32 bits, stopping at the limits instead of wrapping.
constexpr std::int32_t ClampToInt32(std::int64_t v) {
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < min ? min : (v > max ? max : v));
}

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, as a clamped 0..1 fraction; an empty range gives 0.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Float equality with a tolerance relative to the operands' size.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Hermite ease between from and to, flat at both ends.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return LerpUnclamped(from, to, t);
}

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

// Rounds halves to the even neighbour, so 0.5 → 0, 1.5 → 2, -2.5 → -2.
inline int RoundToInt(float v) {
    const double value = v;  // in double the fraction below is exact
    const double floor = std::floor(value);
    const double fraction = value - floor;
    const bool floorIsEven = std::fmod(floor, 2.0) == 0.0;
    const bool roundUp = fraction > 0.5 || (fraction == 0.5 && !floorIsEven);
    return static_cast<int>(roundUp ? floor + 1.0 : floor);
}

// Wraps t into 0..length, also for negative t.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Bounces t back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace engine::Mathf
