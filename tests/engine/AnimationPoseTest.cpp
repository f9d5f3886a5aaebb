#include "engine/AnimationPose.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrava {
namespace {

// A spear keyed at 0.25 s and 0.75 s of a 1 s clip: position along x, a turn about up, and a
// scale only at its first key.
std::vector<PartTrack> Spear() {
    PartTrack spear;
    spear.part = "Spear";
    spear.position = {{0.25f, {0, 0, 0}}, {0.75f, {2, 0, 0}}};
    spear.rotation = {{0.25f, RotY(0)}, {0.75f, RotY(90)}};
    spear.scale = {{0.25f, {1, 2, 1}}};
    return {spear};
}

TEST(AnimationPose, InterpolatesBetweenKeysAndHoldsTheEndsOfAClipThatDoesNotLoop) {
    const std::vector<PartTrack> tracks = Spear();
    struct Case {
        double time;
        float x;
        float yaw;
    };
    const Case cases[] = {
        {0.0, 0.0f, 0.0f},   // before the first key: held
        {0.25, 0.0f, 0.0f},  // on a key
        {0.5, 1.0f, 45.0f},  // halfway: linear position, spherical turn
        {0.625, 1.5f, 67.5f}, {0.75, 2.0f, 90.0f}, {1.0, 2.0f, 90.0f},  // after the last key: held
        {7.0, 2.0f, 90.0f},  // long after the end of the clip: still the last pose
    };
    std::vector<PartPose> pose;
    for (const Case& c : cases) {
        SamplePose(tracks, c.time, 1.0f, false, pose);
        ASSERT_EQ(pose.size(), 1u);
        EXPECT_EQ(pose[0].part, "Spear");
        EXPECT_NEAR(pose[0].position->x, c.x, 1e-5f) << c.time;
        EXPECT_NEAR(Angle(*pose[0].rotation, RotY(c.yaw)), 0.0f, 1e-2f) << c.time;
        EXPECT_EQ(*pose[0].scale, (Vec3{1, 2, 1})) << c.time;  // one key: constant
    }
}

TEST(AnimationPose, ALoopWrapsItsTimeAndComesRoundFromTheLastKeyToTheFirst) {
    const std::vector<PartTrack> tracks = Spear();
    // From the last key (0.75 s, x = 2) round to the first (0.25 s of the next pass, x = 0): half a
    // second, so 1.0 s (= 0.0 s) is halfway and 0.125 s three quarters of the way.
    struct Case {
        double time;
        float x;
    };
    const Case cases[] = {{0.5, 1.0f},   {0.875, 1.5f}, {1.0, 1.0f}, {0.0, 1.0f},
                          {0.125, 0.5f}, {3.125, 0.5f}, {2.5, 1.0f}};
    std::vector<PartPose> pose;
    for (const Case& c : cases) {
        SamplePose(tracks, c.time, 1.0f, true, pose);
        EXPECT_NEAR(pose[0].position->x, c.x, 1e-5f) << c.time;
    }
    EXPECT_DOUBLE_EQ(PoseTime(3.125, 1.0f, true), 0.125);
    EXPECT_DOUBLE_EQ(PoseTime(3.125, 1.0f, false), 1.0);
}

TEST(AnimationPose, AChannelAPartNeverKeysIsLeftToTheModel) {
    PartTrack tail;
    tail.part = "Tail";
    tail.rotation = {{0.0f, RotY(10)}};
    std::vector<PartPose> pose;
    SamplePose(std::vector<PartTrack>{tail}, 0.3, 1.0f, true, pose);
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_FALSE(pose[0].position.has_value());
    EXPECT_FALSE(pose[0].scale.has_value());
    EXPECT_NEAR(Angle(*pose[0].rotation, RotY(10)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kestrava
