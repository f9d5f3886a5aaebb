#include "camera/Shoulder.h"

#include <gtest/gtest.h>

#include "DirectorScene.h"
#include "arena/Arena.h"
#include "camera/TweenTransform.h"

namespace kestrava {
namespace {

using testing::DirectorScene;
using testing::ExpectNear;
using testing::ExpectSameRotation;

using ShoulderFollow = DirectorScene;

// The signed angle in degrees from `from` to `to` about the vertical, both level (positive turns
// +z towards +x).
float TurnAboutVertical(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    return Cross(from, to).y >= 0.0f ? angle : -angle;
}

TEST_F(ShoulderFollow, StandsBehindTheHerosShoulderAndLooksJustOffTheMiddleOfTheFight) {
    struct Case {
        const char* story;
        Vec3 hero;
        Vec3 tiger;
        Vec3 rig;
    };
    const float swing = 2.5f * 0.70710678f;  // 2.5 units at 45 degrees
    const Case cases[] = {
        {"face to face across the centre", {0, 0, -3}, {0, 0, 3}, {swing, 1.018f, -3.0f - swing}},
        {"a quarter of the way round", {-3, 0, 0}, {0, 0, 3}, {-3.0f, 1.018f, -2.5f}},
        // A hero off the ground tilts the line from the middle; only its level part places the rig,
        // which therefore stands a little nearer than 2.5 units.
        {"the hero in the air", {0, 0.5f, -3}, {0, 0, 3}, {1.76166f, 1.518f, -4.76166f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        scene->hero->GetTransform().localPosition = c.hero;
        scene->tiger->GetTransform().localPosition = c.tiger;
        const Vec3 before = RigPosition();
        const ShoulderPose pose = scene->shoulder->GetShoulderPositionAndRotation();
        ExpectNear(RigPosition(), before);  // asking does not move the rig
        ExpectNear(pose.position, c.rig, 1e-4f);

        // Level, 10 degrees anticlockwise of the middle of the two fighters.
        const Vec3 forward = pose.rotation * Vec3::Forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        const Vec3 middle = (c.hero + c.tiger) * 0.5f;
        const Vec3 towardsMiddle =
            Normalize(Vec3{middle.x - pose.position.x, 0.0f, middle.z - pose.position.z});
        EXPECT_NEAR(TurnAboutVertical(towardsMiddle, forward), -10.0f, 0.01f);
    }
}

TEST_F(ShoulderFollow, PlacesTheRigEveryLateUpdateWhileEnabledAndNotOtherwise) {
    Settle();
    for (const Vec3 hero : {Vec3{1.0f, 0.0f, -2.5f}, Vec3{2.0f, 0.0f, -2.0f}}) {
        scene->hero->GetTransform().localPosition = hero;
        runner.RunFrames(1);
        const ShoulderPose pose = scene->shoulder->GetShoulderPositionAndRotation();
        ExpectNear(RigPosition(), pose.position);
        ExpectSameRotation(RigRotation(), pose.rotation);
    }
    scene->shoulder->SetEnabled(false);
    const Vec3 held = RigPosition();
    scene->hero->GetTransform().localPosition = {-3.0f, 0.0f, 0.0f};
    runner.RunFrames(2);
    ExpectNear(RigPosition(), held);
}

TEST_F(ShoulderFollow, ARunningRigTweenHasTheLastWordWhicheverOfTheTwoTheRigGotFirst) {
    // Two more rigs, one built follow first and one tween first, both asked for the settle into
    // the shoulder view while the hero walks: frame by frame they stand in the same place, on the
    // tween's curve until it lands, then behind the walking hero.
    GameObject& followFirst = world.CreateObject("FollowFirst");
    followFirst.AddComponent<Shoulder>();
    auto& tweenA = followFirst.AddComponent<TweenTransform>();
    GameObject& tweenFirst = world.CreateObject("TweenFirst");
    auto& tweenB = tweenFirst.AddComponent<TweenTransform>();
    tweenFirst.AddComponent<Shoulder>();
    runner.RunFrames(1);  // the follows take the fighters at their start

    const Vec3 start{0.0f, 4.0f, 0.0f};
    followFirst.GetTransform().localPosition = start;
    tweenFirst.GetTransform().localPosition = start;
    const ShoulderPose view = followFirst.GetComponent<Shoulder>()->GetShoulderPositionAndRotation();
    tweenA.TransformTo(view.position, view.rotation, 0.7f, 1.0f, false);
    tweenB.TransformTo(view.position, view.rotation, 0.7f, 1.0f, false);

    int framesOnTheCurve = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const bool running = tweenA.Ready;
        // The hero walks a little every frame.
        scene->hero->GetTransform().localPosition += Vec3{0.02f, 0.0f, 0.0f};
        runner.RunFrames(1);
        ExpectNear(tweenFirst.GetTransform().Position(), followFirst.GetTransform().Position(), 1e-6f);
        ExpectSameRotation(tweenFirst.GetTransform().Rotation(), followFirst.GetTransform().Rotation());
        if (running) {
            ++framesOnTheCurve;
            // On the curve: never where the follow alone would have put it, until it lands on
            // the pose it was asked for.
            const float s = Smoothstep(0.0f, 1.0f, tweenA.CurrentTime / tweenA.TotalTime);
            ExpectNear(followFirst.GetTransform().Position(), start + (view.position - start) * s, 1e-4f);
        } else {
            ExpectNear(followFirst.GetTransform().Position(),
                       followFirst.GetComponent<Shoulder>()->GetShoulderPositionAndRotation().position);
        }
    }
    // The first late update at 78.4%, then 0.3 s of 1/60 s frames (the sum of the frames' times
    // may come out a hair short of it).
    EXPECT_GE(framesOnTheCurve, 19);
    EXPECT_LE(framesOnTheCurve, 20);
}

TEST_F(ShoulderFollow, ARigTweenAddedAfterTheFollowStartedStillHasTheLastWord) {
    // The follow looks its rig tween up once for each set of the world's components: one added
    // later, here after a frame without any, must still be heeded.
    GameObject& rig = world.CreateObject("LateTweenRig");
    auto& follow = rig.AddComponent<Shoulder>();
    runner.RunFrames(2);
    ExpectNear(rig.GetTransform().Position(), follow.GetShoulderPositionAndRotation().position);

    auto& tween = rig.AddComponent<TweenTransform>();
    runner.RunFrames(1);  // the tween starts
    const Vec3 start{0.0f, 4.0f, 0.0f};
    rig.GetTransform().localPosition = start;
    const ShoulderPose view = follow.GetShoulderPositionAndRotation();
    tween.TransformTo(view.position, view.rotation, 0.0f, 1.0f, false);
    runner.RunFrames(3);
    ASSERT_TRUE(tween.Ready);
    const float s = Smoothstep(0.0f, 1.0f, tween.CurrentTime / tween.TotalTime);
    ExpectNear(rig.GetTransform().Position(), start + (view.position - start) * s, 1e-4f);
    runner.RunFrames(70);
    ASSERT_FALSE(tween.Ready);
    ExpectNear(rig.GetTransform().Position(), follow.GetShoulderPositionAndRotation().position);
}

}  // namespace
}  // namespace kestrava
