/*
 * Builds 4×4 matrices that move, turn, scale and project, and applies them to points and
 * directions. The affine builders start from the identity and overwrite elements by (row, column),
 * so the column-by-column storage stays behind At. TRS chains three of them through the matrix
 * product. Both Multiply methods go through the Vec4 product and differ in the w they feed it,
 * which decides whether the translation column counts.
 */
#include "engine/Matrix4.h"

#include <cmath>

namespace kestrava {

Matrix4 Matrix4::Translation(Vec3 offset) {
    Matrix4 t = Identity();
    t.At(0, 3) = offset.x;
    t.At(1, 3) = offset.y;
    t.At(2, 3) = offset.z;
    return t;
}

Matrix4 Matrix4::Rotation(Quat q) {
    // The images of the three axes are the columns.
    const Vec3 columns[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
    Matrix4 r = Identity();
    for (int c = 0; c < 3; ++c) {
        const Vec3 axis = columns[c];
        r.At(0, c) = axis.x;
        r.At(1, c) = axis.y;
        r.At(2, c) = axis.z;
    }
    return r;
}

Matrix4 Matrix4::Scaling(Vec3 scale) {
    Matrix4 s = Identity();
    s.At(0, 0) = scale.x;
    s.At(1, 1) = scale.y;
    s.At(2, 2) = scale.z;
    return s;
}

Matrix4 Matrix4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // The rightmost factor acts first. Scaling after the rotation would stretch a turned object
    // along its parent's axes and skew it.
    return Translation(position) * Rotation(rotation) * Scaling(scale);
}

Matrix4 Matrix4::Perspective(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(fieldOfViewDegrees * Deg2Rad * 0.5f);
    // Starts as all zeros, and (3, 3) must stay zero so that w becomes −z. With nearClip 1 and
    // farClip 3 the depth row is −2z − 3: z = −1 gives −1 / 1 = −1, and z = −3 gives 3 / 3 = 1.
    Matrix4 p;
    p.At(0, 0) = f / aspect;
    p.At(1, 1) = f;
    p.At(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    p.At(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
    p.At(3, 2) = -1.0f;
    return p;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 product;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.At(r, k) * b.At(k, c);
            }
            product.At(r, c) = sum;
        }
    }
    return product;
}

Vec4 operator*(const Matrix4& a, Vec4 v) {
    auto row = [&](int r) {
        return a.At(r, 0) * v.x + a.At(r, 1) * v.y + a.At(r, 2) * v.z + a.At(r, 3) * v.w;
    };
    return {row(0), row(1), row(2), row(3)};
}

Vec3 Matrix4::MultiplyPoint(Vec3 point) const {
    const Vec4 h = *this * Vec4{point.x, point.y, point.z, 1.0f};
    if (h.w == 0.0f) {
        return {h.x, h.y, h.z};
    }
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

Vec3 Matrix4::MultiplyVector(Vec3 direction) const {
    const Vec4 h = *this * Vec4{direction.x, direction.y, direction.z, 0.0f};
    return {h.x, h.y, h.z};
}

// Expanded along the top row. Scaling by (−1, 1, 1) gives −1, while mirroring two axes gives +1
// again.
float Matrix4::Determinant3() const {
    return At(0, 0) * (At(1, 1) * At(2, 2) - At(1, 2) * At(2, 1)) -
           At(0, 1) * (At(1, 0) * At(2, 2) - At(1, 2) * At(2, 0)) +
           At(0, 2) * (At(1, 0) * At(2, 1) - At(1, 1) * At(2, 0));
}

}  // namespace kestrava
