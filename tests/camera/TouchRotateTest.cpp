/*
 * Checks a camera that orbits a target by drag, changes its distance by scroll wheel and moves
 * closer when something blocks its view. The fixture sets up one target and one camera object; a
 * test attaches the orbit to the camera, feeds input through the runner and steps frames. Input
 * takes effect only when a frame runs, so each expectation on the angles, the distance or the
 * camera's place comes after at least one frame.
 */
#include "camera/TouchRotate.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "common/HeadlessWorld.h"
#include "engine/Collider.h"

namespace kestrava {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

TEST(TouchRotate, ClampAngleCorrectsOnceByAFullTurnThenClamps) {
    struct Case {
        float angle;
        float min;
        float max;
        float expected;
    };
    // A correction is made only beyond ±360, and only once: 370 - 360 = 10, while -725 + 360 =
    // -365 is still past a full turn. The limits of ±1000 keep the clamp from hiding that.
    const Case cases[] = {
        {-400.0f, -20.0f, 80.0f, -20.0f},  // -40 after the correction, then clamped
        {370.0f, -20.0f, 80.0f, 10.0f},        {30.0f, -20.0f, 80.0f, 30.0f},
        {-30.0f, -20.0f, 80.0f, -20.0f},       {100.0f, -20.0f, 80.0f, 80.0f},
        {-360.0f, -400.0f, 400.0f, -360.0f},    // at the edge: no correction
        {-725.0f, -1000.0f, 1000.0f, -365.0f},  // only one correction
        {725.0f, -1000.0f, 1000.0f, 365.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TouchRotate::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    }
}

class TouchRotateTest : public testing::HeadlessWorld {
protected:
    // The members declared below are initialised in their order before this body runs, so the
    // target and its position already exist here.
    TouchRotateTest() {
        targetObject.GetTransform().localPosition = targetPosition;
        // The target's own collider never stops the line: the line starts inside it.
        targetObject.AddComponent<SphereCollider>().radius = 1.0f;
    }

    // The rotation and the target are set inside the build scope, before the component wakes,
    // because it takes its first yaw and pitch from the camera's own rotation.
    TouchRotate& Orbit(Quat startRotation = Quat::Identity()) {
        World::BuildScope scope(world);
        cameraObject.GetTransform().localRotation = startRotation;
        auto& orbit = cameraObject.AddComponent<TouchRotate>();
        orbit.target = &targetObject;
        return orbit;
    }
    Vec3 CameraPosition() const { return cameraObject.GetTransform().Position(); }
    // Drags the pointer by `pixels` over one frame.
    void Drag(Vec2 pixels) {
        // The press has a frame to itself, so the move is measured from a known position; the
        // release has one too, so the next drag begins with a new touch.
        const int finger = runner.FingerDown({500, 500});
        runner.RunFrames(1);
        runner.FingerMove(finger, Vec2{500, 500} + pixels);
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(1);
    }

    const Vec3 targetPosition{1.0f, 0.5f, 2.0f};
    GameObject& targetObject = world.CreateObject("Hero");
    GameObject& cameraObject = world.CreateObject("OrbitCamera");
};

TEST_F(TouchRotateTest, ItStartsFromTheCamerasOwnYawAndPitchAtItsDistanceBehind) {
    const Quat start = Quat::Euler(30.0f, 45.0f, 0.0f);
    TouchRotate& orbit = Orbit(start);
    runner.RunFrames(1);
    EXPECT_NEAR(orbit.x, 45.0f, 1e-3f);
    EXPECT_NEAR(orbit.y, 30.0f, 1e-3f);
    ExpectSameRotation(cameraObject.GetTransform().Rotation(), start);
    ExpectNear(CameraPosition(), targetPosition + start * Vec3{0, 0, -10}, 1e-3f);
    // It looks at the target.
    ExpectNear(cameraObject.GetTransform().Forward(), Normalize(targetPosition - CameraPosition()), 1e-4f);
}

TEST_F(TouchRotateTest, DraggingSidewaysTurnsTheCameraAroundTheTargetAndUpwardsLowersIt) {
    TouchRotate& orbit = Orbit();
    runner.RunFrames(1);
    // 10 pixels are one unit of drag: 250 × distance 10 × 0.02 = 50 degrees of yaw.
    Drag({10, 0});
    EXPECT_NEAR(orbit.x, 50.0f, 1e-3f);
    ExpectNear(CameraPosition(), targetPosition + RotY(50.0f) * Vec3{0, 0, -10}, 1e-3f);
    EXPECT_NEAR(Distance(CameraPosition(), targetPosition), 10.0f, 1e-4f);

    // Upwards: 120 × 0.02 = 2.4 degrees of pitch less per unit, down to the lowest pitch.
    Drag({0, 10});
    EXPECT_NEAR(orbit.y, -2.4f, 1e-4f);
    // 200 pixels are 20 units, or 48 degrees: -2.4 - 48 = -50.4, held at -20.
    Drag({0, 200});
    EXPECT_FLOAT_EQ(orbit.y, -20.0f);
    // 100 units the other way add 240 degrees: -20 + 240 = 220, less than a full turn, so it is
    // clamped to 80 and not wrapped.
    Drag({0, -1000});
    EXPECT_FLOAT_EQ(orbit.y, 80.0f);
    ExpectNear(cameraObject.GetTransform().Forward(), Normalize(targetPosition - CameraPosition()), 1e-4f);
}

TEST_F(TouchRotateTest, TheScrollWheelMovesItNearerOrFartherWithinItsLimits) {
    TouchRotate& orbit = Orbit();
    runner.Scroll(1.0f);  // half a unit nearer per notch
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 9.5f);
    // 100 notches ask for 50 units: 9.5 - 50 stops at 3, and on the way back 3 + 50 stops at 15.
    runner.Scroll(100.0f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 3.0f);
    runner.Scroll(-100.0f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 15.0f);
    EXPECT_NEAR(Distance(CameraPosition(), targetPosition), 15.0f, 1e-4f);
}

TEST_F(TouchRotateTest, AnObstacleOnTheLineFromTheTargetTakesItsDistanceOffUntilTheCameraIsInFront) {
    TouchRotate& orbit = Orbit();
    runner.RunFrames(1);  // 10 behind the target along -z
    GameObject& wall = world.CreateObject("Wall");
    wall.GetTransform().localPosition = targetPosition + Vec3{0, 0, -4};
    wall.AddComponent<BoxCollider>();  // its near face 3.5 from the target

    // The distance from the target to the hit is what comes off, 10 - 3.5 = 6.5, so one frame is
    // not enough to bring the camera past the wall.
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 6.5f);
    runner.RunFrames(1);  // still behind the wall: 3.5 off again
    EXPECT_FLOAT_EQ(orbit.distance, 3.0f);
    runner.RunFrames(5);  // now between the target and the wall
    EXPECT_FLOAT_EQ(orbit.distance, 3.0f);
    ExpectNear(CameraPosition(), targetPosition + Vec3{0, 0, -3});
}

TEST_F(TouchRotateTest, AHitThatTakesItBelowTheNearestDistanceHoldsUntilTheNextFramesClamp) {
    TouchRotate& orbit = Orbit();
    runner.RunFrames(1);
    GameObject& rock = world.CreateObject("Rock");
    rock.GetTransform().localPosition = targetPosition + Vec3{0, 0, -8.5f};
    rock.AddComponent<BoxCollider>();  // met 8 from the target

    // Within a frame the clamp comes before the obstacle check, so 10 - 8 = 2 stands until the
    // next frame lifts it to 3. The line is then too short to reach the rock.
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 2.0f);
    ExpectNear(CameraPosition(), targetPosition + Vec3{0, 0, -2});
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.distance, 3.0f);
}

TEST_F(TouchRotateTest, WithoutATargetOrWithItsTargetGoneTheCameraStaysWhereItIs) {
    TouchRotate& orbit = Orbit();
    orbit.target = nullptr;
    cameraObject.GetTransform().localPosition = {7, 7, 7};
    Drag({50, 0});
    ExpectNear(CameraPosition(), {7, 7, 7});

    orbit.target = &targetObject;
    // The camera returns with no yaw, so the drag made without a target was dropped, not stored: 5
    // units would have been 250 degrees.
    runner.RunFrames(1);
    ExpectNear(CameraPosition(), targetPosition + Vec3{0, 0, -10}, 1e-4f);
    world.Destroy(targetObject);
    runner.RunFrames(1);
    cameraObject.GetTransform().localPosition = {7, 7, 7};
    runner.RunFrames(3);
    ExpectNear(CameraPosition(), {7, 7, 7});
}

}  // namespace
}  // namespace kestrava
