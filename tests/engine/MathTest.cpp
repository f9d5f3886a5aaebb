/*
 * Pins down the conventions of the vector, quaternion and scalar helpers with small worked values.
 * Forward is +z, right is +x, and a positive turn about up takes the first to the second.
 * Rotations are mostly compared by what they do to a vector or by the angle between them, not by
 * their components.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

#include "common/ExpectNear.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

TEST(Math, CrossWithUpTurnsAGroundDirectionAQuarterToTheLeft) {
    // cross((x, 0, z), up) = (−z, 0, x)
    for (const Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{3, 0, -2}, Vec3{-0.5f, 0, 4}}) {
        ExpectNear(Cross(v, Vec3::Up()), {-v.z, 0, v.x});
    }
}

TEST(Math, PositiveTurnAboutUpTakesForwardToRight) {
    ExpectNear(RotY(90.0f) * Vec3::Forward(), Vec3::Right());
    ExpectNear(RotY(180.0f) * Vec3::Forward(), {0, 0, -1});
    ExpectNear(RotY(-90.0f) * Vec3::Forward(), {-1, 0, 0});
}

// Straight up is the awkward direction, since it is parallel to world up; only its forward axis is
// checked.
TEST(Math, LookRotationPointsForwardAlongTheDirectionWithWorldUp) {
    const Quat q = Quat::LookRotation({1, 0, 0});
    ExpectNear(q * Vec3::Forward(), {1, 0, 0});
    ExpectNear(q * Vec3::Up(), Vec3::Up());
    ExpectNear(q * Vec3::Right(), {0, 0, -1});
    // Any direction, including ones that tilt and ones straight up.
    for (const Vec3 d : {Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{-2, 0.5f, 3}, Vec3{0, 1, 0}}) {
        ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), Normalize(d));
    }
    // A zero vector has no direction to face, so the result must be exactly the identity.
    EXPECT_EQ(Quat::LookRotation({0, 0, 0}), Quat::Identity());
}

TEST(Math, SmoothstepEasesBetweenItsEndsAndClamps) {
    EXPECT_FLOAT_EQ(Smoothstep(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Smoothstep(2, 4, 0), 2);
    EXPECT_FLOAT_EQ(Smoothstep(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Smoothstep(2, 4, 1), 4);
    EXPECT_FLOAT_EQ(Smoothstep(2, 4, 7), 4);
    // The curve is 3t² - 2t³: at t = 0.99 that is 2.940300 - 1.940598 = 0.999702.
    EXPECT_NEAR(Smoothstep(0, 1, 0.99f), 0.999702f, 1e-6f);
}

TEST(Math, SlerpFollowsTheShorterArcAtConstantSpeed) {
    const Quat a = RotY(10.0f);
    const Quat b = RotY(350.0f);  // 20 degrees away the short way
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), RotY(0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(a, b, 0.25f), RotY(5.0f)), 0.0f, 1e-3f);
    // Without the clamp, t = 2 would go 40 degrees back from 10 and land on 330 instead of 350.
    EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);  // clamped
}

TEST(Math, EulerAnglesRoundTrip) {
    for (const Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{350, 90, 0}, Vec3{45, 270, 315}}) {
        const Vec3 back = Quat::Euler(e).EulerAngles();
        // Different angle triples can describe one rotation, so the rebuilt rotations are
        // compared, not the angles.
        EXPECT_NEAR(Angle(Quat::Euler(back), Quat::Euler(e)), 0.0f, 1e-2f) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quat::Euler(0, 90, 0).EulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST(Math, DeltaAngleIsTheShortestSignedTurn) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // A half turn is equally short both ways; the positive one is expected, also for 540, which
    // wraps to 180.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
}

}  // namespace
}  // namespace kestrava
