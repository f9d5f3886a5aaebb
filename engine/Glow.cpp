#include "engine/Glow.h"

#include <cmath>

namespace kestrava {

float Glow::SizeAt(double realTime) const {
    if (pulse == 0.0f) {
        return size;
    }
    return size * ((1.0f - pulse) + pulse * std::sin(static_cast<float>(realTime) * pulseRate));
}

}  // namespace kestrava
