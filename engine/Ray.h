#pragma once

#include "engine/Math.h"

namespace kestrava {

// A half-line from `origin` along the unit vector `direction`: a camera's line of sight through a
// screen point, or a scene query's line (Physics).
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace kestrava
