#pragma once

#include <gtest/gtest.h>

#include "common/ExpectNear.h"
#include "engine/Math.h"

namespace kestrava::testing {

// Two rotations are the same orientation (q and −q included) within `degrees`.
inline void ExpectSameRotation(Quat actual, Quat expected, float degrees = 0.01f) {
    EXPECT_LE(Angle(actual, expected), degrees);
}

}  // namespace kestrava::testing
