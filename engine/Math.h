#pragma once

#include <cmath>

// The world's geometry: y is up, an object's forward axis is its local +z and its right axis
// its local +x. A positive rotation about up turns +z towards +x (clockwise seen from above).
namespace kestrava {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
};

// Component-wise product (scales).
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// cross(a, b) = (a.y·b.z − a.z·b.y, a.z·b.x − a.x·b.z, a.x·b.y − a.y·b.x)
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// v divided by its length; the zero vector stays zero.
inline Vec3 Normalize(Vec3 v) {
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vec3{};
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Lerp with t clamped to [0, 1].
Vec3 LerpClamped(Vec3 a, Vec3 b, float t);
// The unsigned angle between two directions, in degrees.
float Angle(Vec3 from, Vec3 to);

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// smoothstep(a, b, t) = a + (b − a)·(3u² − 2u³) with u = clamp(t, 0, 1).
constexpr float Smoothstep(float a, float b, float t) {
    const float u = Clamp01(t);
    return a + (b - a) * (3.0f * u * u - 2.0f * u * u * u);
}
// The shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// A rotation as a unit quaternion (x, y, z vector part, w scalar part).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quat Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation of `degrees` about `axis` (normalised here); positive about up turns +z to +x.
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Rotation from Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw).
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The orientation whose forward axis points along `forward` with `up` as up. A zero
    // direction gives the identity; a direction along up keeps a sane right axis.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    friend Quat operator*(Quat a, Quat b);
    friend Vec3 operator*(Quat q, Vec3 v);
    friend constexpr bool operator==(Quat a, Quat b) = default;

    // Euler angles in degrees, each in [0, 360), the inverse of Euler().
    Vec3 EulerAngles() const;
};

// The products and the normalisation are inline: the fighters, the cameras and every transform
// with a rotation use them many times a frame.
inline Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vec3 operator*(Quat q, Vec3 v) {
    // v' = v + 2w(u × v) + 2u × (u × v), u the vector part.
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
}

Quat Inverse(Quat q);

inline Quat NormalizeQuat(Quat q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-20f) {
        return Quat::Identity();
    }
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}
float Dot(Quat a, Quat b);
// The angle in degrees between two orientations.
float Angle(Quat a, Quat b);
// Spherical interpolation along the shorter arc; t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
// Spherical interpolation without clamping t.
Quat SlerpUnclamped(Quat a, Quat b, float t);
// rotY(θ): the rotation of θ degrees about the vertical axis.
inline Quat RotY(float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()); }
// Rotates a direction about up by θ degrees.
inline Vec3 RotY(float degrees, Vec3 v) { return RotY(degrees) * v; }

}  // namespace kestrava
