#pragma once

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace kestrava {

// The one seedable random source. Real draws include both ends; integer draws include the
// lower end and exclude the upper one.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // A real number in [a, b] (both ends possible); a > b is taken as [b, a].
    float Range(float a, float b);
    // An integer in [a, b); a >= b gives a.
    int Range(int a, int b);
    // A real number in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // A point inside the ball of radius 1 about the origin (its surface included), every place in
    // it equally likely; a camera shake jitters by it.
    Vec3 InsideUnitSphere();

private:
    std::mt19937_64 engine_;
};

}  // namespace kestrava
