#pragma once

#include <gtest/gtest.h>

#include "engine/Math.h"

namespace kestrava::testing {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations are the same orientation (q and −q included) within `degrees`.
inline void ExpectSameRotation(Quat actual, Quat expected, float degrees = 0.01f) {
    EXPECT_LE(Angle(actual, expected), degrees);
}

}  // namespace kestrava::testing
