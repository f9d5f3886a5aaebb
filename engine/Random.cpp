#include "engine/Random.h"

#include <utility>

namespace kestrava {

float Random::Range(float a, float b) {
    if (a > b) {
        std::swap(a, b);
    }
    // 2^24 + 1 equally spaced values, both ends included, exactly representable in a float.
    constexpr std::uint64_t steps = (1u << 24);
    const std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, steps)(engine_);
    const float u = static_cast<float>(k) / static_cast<float>(steps);
    const float value = a + (b - a) * u;
    return k == steps ? b : value;
}

int Random::Range(int a, int b) {
    if (a >= b) {
        return a;
    }
    return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

Vec3 Random::InsideUnitSphere() {
    // Points of the cube [-1, 1]³ until one falls in the ball: uniform in it, and on average
    // fewer than two tries (the ball fills 52% of the cube).
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace kestrava
