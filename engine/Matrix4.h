#pragma once

#include <array>

#include "engine/Math.h"

namespace kestrava {

// A point or direction in homogeneous coordinates, as a matrix transforms it.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

// A 4×4 matrix of floats stored column by column, the layout OpenGL takes as it is
// (glUniformMatrix4fv with transpose false): element (row r, column c) is m[c * 4 + r], and the
// translation of an affine matrix sits in m[12], m[13], m[14]. Matrices multiply column vectors:
// (a * b) * v applies b first.
struct Matrix4 {
    std::array<float, 16> m{};

    static constexpr Matrix4 Identity() {
        Matrix4 identity;
        identity.m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        return identity;
    }
    // Moves points by `offset`.
    static Matrix4 Translation(Vec3 offset);
    // Turns points and directions by a unit quaternion.
    static Matrix4 Rotation(Quat rotation);
    // Scales along the axes, component by component.
    static Matrix4 Scaling(Vec3 scale);
    // Scale, then rotation, then translation: an object's local-to-world matrix.
    static Matrix4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    // The OpenGL perspective projection: eye space (looking down −z) to clip space, with depth
    // from `nearClip` to `farClip` mapped to −1..1. Vertical field of view in degrees (60 typical),
    // aspect = width / height. The caller keeps the arguments sane (see Camera).
    static Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);

    // Element at row `row`, column `column` (both 0..3).
    constexpr float At(int row, int column) const { return m[Index(row, column)]; }
    constexpr float& At(int row, int column) { return m[Index(row, column)]; }
    // The 16 floats, column by column, for the renderer.
    const float* Data() const { return m.data(); }

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    friend Vec4 operator*(const Matrix4& a, Vec4 v);
    // A point (w = 1) through the matrix, divided by the resulting w (left as is when w is 0).
    Vec3 MultiplyPoint(Vec3 point) const;
    // A direction (w = 0) through the matrix: translation does not apply.
    Vec3 MultiplyVector(Vec3 direction) const;
    // The determinant of the upper-left 3 × 3 (the turn and scale): negative when the matrix
    // mirrors, so that a triangle wound counter-clockwise comes out clockwise.
    float Determinant3() const;

private:
    static constexpr std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(column * 4 + row);
    }
};

}  // namespace kestrava
