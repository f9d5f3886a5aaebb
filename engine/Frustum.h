#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Matrix4.h"

namespace kestrava {

// The six planes that bound what a camera sees, taken from the matrix that carries points into
// its clip space: the view-projection for points in the world, or view-projection × model for
// points in a model's own coordinates.
class Frustum {
public:
    explicit Frustum(const Matrix4& toClip);

    // False only when the box from `least` to `most` lies wholly outside one of the planes, so
    // that nothing in it can show; a box across a corner outside may still say true.
    bool MayShow(Vec3 least, Vec3 most) const;

private:
    std::array<Vec4, 6> planes_;  // inside where x·p.x + y·p.y + z·p.z + p.w ≥ 0
};

}  // namespace kestrava
