#include "engine/Frustum.h"

namespace kestrava {

Frustum::Frustum(const Matrix4& toClip) {
    // A point is seen when −w ≤ x, y, z ≤ w in clip space: each bound is a plane made of the
    // matrix's last row plus or minus one of the others.
    auto row = [&](int r) { return Vec4{toClip.At(r, 0), toClip.At(r, 1), toClip.At(r, 2), toClip.At(r, 3)}; };
    const Vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 a = row(axis);
        planes_[static_cast<std::size_t>(axis * 2)] = {w.x + a.x, w.y + a.y, w.z + a.z, w.w + a.w};
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = {w.x - a.x, w.y - a.y, w.z - a.z, w.w - a.w};
    }
}

bool Frustum::MayShow(Vec3 least, Vec3 most) const {
    for (const Vec4& p : planes_) {
        // The box's corner farthest inside this plane: when even that one is outside, all are.
        const float x = p.x >= 0.0f ? most.x : least.x;
        const float y = p.y >= 0.0f ? most.y : least.y;
        const float z = p.z >= 0.0f ? most.z : least.z;
        if (p.x * x + p.y * y + p.z * z + p.w < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrava
