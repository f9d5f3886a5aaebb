/*
 * Vector angles and quaternion rotations, with angles in degrees at the interface and radians
 * inside. Euler and LookRotation build quaternions, EulerAngles reverses Euler, and Slerp clamps
 * its parameter before SlerpUnclamped blends. Degenerate input such as a zero-length vector gets a
 * fixed answer where a division or acos would otherwise give NaN.
 */
#include "engine/Math.h"

#include <algorithm>

namespace kestrava {

Vec3 LerpClamped(Vec3 a, Vec3 b, float t) { return Lerp(a, b, Clamp01(t)); }

float Angle(Vec3 from, Vec3 to) {
    const float denominator = Length(from) * Length(to);
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}

// The shortest signed turn, in (-180, 180]. From 350 to 10 the remainder is -340, and adding 360
// gives 20; exactly -180 becomes 180.
float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = Normalize(axis);
    // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
    const float half = degrees * Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts first on a vector: z, then x, then y. EulerAngles relies on this
    // order.
    return AngleAxis(yDegrees, Vec3::Up()) * AngleAxis(xDegrees, Vec3::Right()) *
           AngleAxis(zDegrees, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalize(forward);
    if (Dot(f, f) < 0.5f) {
        return Identity();
    }
    Vec3 r = Cross(up, f);
    if (Dot(r, r) < 1e-12f) {
        // Looking straight along up: any right axis perpendicular to f will do.
        r = Cross(Vec3::Forward(), f);
        // Still zero when f also lies along the forward axis, so the right axis is fixed.
        if (Dot(r, r) < 1e-12f) {
            r = Vec3::Right();
        }
    }
    r = Normalize(r);
    const Vec3 u = Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves for a component that is large enough to divide by; s is four times that
    // component. A half turn about up has trace -1 and m11 = 1, so s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return NormalizeQuat(q);
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry · Rx · Rz.
    const Vec3 f = *this * Vec3::Forward();
    const Vec3 u = *this * Vec3::Up();
    const Vec3 r = *this * Vec3::Right();
    const float pitch = std::asin(Clamp(-f.y, -1.0f, 1.0f));
    float yaw = 0.0f;
    float roll = 0.0f;
    // Above 0.9999, a pitch within about 0.8 degrees of vertical, yaw and roll turn about nearly
    // the same axis and cannot be told apart.
    if (std::abs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        roll = std::atan2(r.y, u.y);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        yaw = std::atan2(-r.z, r.x);
    }
    auto wrap = [](float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d < 0.0f) {
            d += 360.0f;
        }
        // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
        return d >= 360.0f ? 0.0f : d;
    };
    return {wrap(pitch * Rad2Deg), wrap(yaw * Rad2Deg), wrap(roll * Rad2Deg)};
}

Quat Inverse(Quat q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n < 1e-20f) {
        return Quat::Identity();
    }
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is ignored.
    const float d = std::min(std::abs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but takes the shorter arc: a cosine of -0.5 becomes 0.5, an
    // arc of 60 degrees instead of 120.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        // Nearly the same orientation: a normalised linear blend is accurate and stable.
        return NormalizeQuat(
            {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    // The branch above has taken the small angles, so sinTheta is not near zero here. At t = 0.5
    // and 60 degrees both weights are about 0.577.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return NormalizeQuat(
        {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

}  // namespace kestrava
