#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Below this cos(x) the pitch counts as straight up or down: y and z then turn about the
// same axis, and the turn is put in y alone.
constexpr double kGimbalCos = 1e-5;

float WrapDegrees(double degrees) {
    const double wrapped = degrees - std::floor(degrees / 360.0) * 360.0;
    const float result = static_cast<float>(wrapped);
    // A tiny negative angle wraps to just below 360, which rounds up to 360 in float.
    return result >= 360.0f ? 0.0f : result;
}

Quaternion ScaledSum(Quaternion a, float wa, Quaternion b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Builds the rotation whose columns are the rotated x, y and z axes (Shepperd's method).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, s / 4.0f};
    }
    if (right.x > up.y && right.x > forward.z) {
        const float s = 2.0f * std::sqrt(1.0f + right.x - up.y - forward.z);
        return {s / 4.0f, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = 2.0f * std::sqrt(1.0f + up.y - right.x - forward.z);
        return {(up.x + right.y) / s, s / 4.0f, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + forward.z - right.x - up.y);
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, s / 4.0f, (right.y - up.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const auto half = [](float degrees) { return static_cast<double>(degrees) * kDeg2Rad / 2.0; };
    const double sx = std::sin(half(x)), cx = std::cos(half(x));
    const double sy = std::sin(half(y)), cy = std::cos(half(y));
    const double sz = std::sin(half(z)), cz = std::cos(half(z));
    // Expanded product qy * qx * qz.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    // In double, so angles near the gimbal poles keep their precision.
    const double norm = std::sqrt(static_cast<double>(Dot(*this, *this)));
    if (norm == 0.0) return Vector3::zero();
    const double qx = x / norm, qy = y / norm, qz = z / norm, qw = w / norm;

    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const double sinX = std::clamp(-2.0 * (qy * qz - qw * qx), -1.0, 1.0);  // -m12
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double cosX = std::hypot(m02, m22);
    const double pitch = std::atan2(sinX, cosX);

    double yaw = 0.0;
    double roll = 0.0;
    if (cosX > kGimbalCos) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));  // m10, m11
    } else {
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m01 = 2.0 * (qx * qy - qw * qz);
        // Pitch up or down: the top matrix row holds the combined turn y - z or y + z.
        yaw = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero()) return Identity();
    const double half = static_cast<double>(degrees) * kDeg2Rad / 2.0;
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return Identity();
    const float dot = Vector3::Dot(a, b);
    if (dot < -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles to them gives a half turn.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 cross = Vector3::Cross(a, b);
    return Quaternion{cross.x, cross.y, cross.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    // No right axis when forward is zero or parallel to up; FromToRotation covers both.
    if (right == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations: the arc is too short for sin to divide by, and a lerp is as good.
    if (dot > 0.9995f) return ScaledSum(a, 1.0f - t, b, t).Normalized();
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    return ScaledSum(a, std::sin((1.0f - t) * theta) / sinTheta, b, std::sin(t * theta) / sinTheta)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Blending towards -b when it is nearer keeps to the short way round.
    const float wb = Dot(a, b) < 0.0f ? -t : t;
    return ScaledSum(a, 1.0f - t, b, wb).Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion delta = Inverse(a) * b;
    const float vectorPart = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(vectorPart, std::abs(delta.w)) * Mathf::Rad2Deg;
}

}  // namespace engine
