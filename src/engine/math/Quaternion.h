#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (Hamilton product). Euler angles are in degrees and apply
// z first, then x, then y: Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation taking +z to forward with +y as close to up as possible. A zero forward gives
    // the identity; a forward parallel to up gives the shortest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation turning from onto to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees of the rotation between a and b, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr Quaternion Inverse(Quaternion q);

    // Each angle in [0, 360); at x = 90 or 270 the whole turn about the vertical is put in y.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
};

constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q, which must be a unit quaternion.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

constexpr Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrNorm = Dot(q, q);
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

// Also callable unqualified, next to the Quaternion::Inverse spelling.
constexpr Quaternion Inverse(Quaternion q) { return Quaternion::Inverse(q); }

inline Quaternion Quaternion::Normalized() const {
    const float norm = std::sqrt(Dot(*this, *this));
    if (norm <= 1e-6f) return Identity();
    return {x / norm, y / norm, z / norm, w / norm};
}

// True when a and b are the same rotation within eps per component; q and -q count as equal.
constexpr bool ApproxEqual(Quaternion a, Quaternion b, float eps) {
    const auto close = [eps](Quaternion p, Quaternion q) {
        return Mathf::Abs(p.x - q.x) <= eps && Mathf::Abs(p.y - q.y) <= eps &&
               Mathf::Abs(p.z - q.z) <= eps && Mathf::Abs(p.w - q.w) <= eps;
    };
    return close(a, b) || close(a, {-b.x, -b.y, -b.z, -b.w});
}

}  // namespace engine
