#include "engine/Glow.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

float Glow::SizeAt(double realTime) const {
    if (pulse == 0.0f) {
        return size;
    }
    return size * ((1.0f - pulse) + pulse * std::sin(static_cast<float>(realTime) * pulseRate));
}

Vec3 Glow::DrawnAt(Vec3 at, Vec3 eye) const {
    if (towardCamera == 0.0f) {
        return at;
    }
    // Never past the eye: a glow closer than its shift stops short of the camera.
    const float distance = Length(eye - at);
    return at + Normalize(eye - at) * std::min(towardCamera, 0.5f * distance);
}

}  // namespace kestrava
