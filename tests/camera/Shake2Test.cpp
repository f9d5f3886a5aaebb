/*
 * Checks how long a camera shake lasts and where it leaves the camera. The fixture hangs a camera
 * under a rig in a known local pose, a message starts a shake, and FramesShaken() steps the world
 * until the camera is back in the pose it is given. Each expected pose is therefore also a claim
 * about which origin the shake kept.
 */
#include "camera/Shake2.h"

#include <gtest/gtest.h>

#include <string_view>

#include "CameraTestSupport.h"
#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

class Shake2Test : public testing::HeadlessWorld {
protected:
    Shake2Test() {
        World::BuildScope scope(world);
        cameraObject.GetTransform().localPosition = restPosition;
        cameraObject.GetTransform().localRotation = restRotation;
        shake = &cameraObject.AddComponent<Shake2>();
    }

    // Position and rotation must both match, so a frame in which only one of them coincides still
    // counts as shaken.
    bool AtRest(Vec3 position, Quat rotation) const {
        const Transform& t = cameraObject.GetTransform();
        return t.localPosition == position && t.localRotation == rotation;
    }
    // Runs frames until the camera is back at `position` / `rotation`; how many frames it shook.
    int FramesShaken(Vec3 position, Quat rotation, float largestJitter) {
        // The frame that brings the pose back is run but not counted: a result of 34 means 35
        // frames went by. The cap turns a pose that is never reached into a failure instead of an
        // endless loop.
        int frames = 0;
        for (;;) {
            runner.RunFrames(1);
            if (AtRest(position, rotation)) {
                return frames;
            }
            EXPECT_LE(Distance(cameraObject.GetTransform().localPosition, position), largestJitter + 1e-6f);
            if (++frames > 1000) {
                ADD_FAILURE() << "the shake never ended";
                return frames;
            }
        }
    }

    // Member initialisers run in this order and before the constructor's body, so the rig must
    // stay ahead of the camera that takes it as parent.
    GameObject& rigObject = world.CreateObject("IdleCamera");
    GameObject& cameraObject = world.CreateObject("MainCamera", &rigObject);
    const Vec3 restPosition{0.0f, 0.3f, 0.1f};
    const Quat restRotation = Quat::AngleAxis(0.5f, Vec3::Forward());
    Shake2* shake = nullptr;
};

TEST_F(Shake2Test, ANormalShakeJittersForThirtyFourFramesThenTheCameraIsBackAtRest) {
    runner.RunFrames(3);
    EXPECT_TRUE(AtRest(restPosition, restRotation));
    cameraObject.SendMessage(Shake2::ShakeMessage);
    EXPECT_EQ(FramesShaken(restPosition, restRotation, 0.01f), 34);
    // And it stays there.
    runner.RunFrames(10);
    EXPECT_TRUE(AtRest(restPosition, restRotation));
    EXPECT_LE(shake->Si, 0.0f);
}

TEST_F(Shake2Test, AShakeDuringAShakeKeepsTheFirstOriginSoTheCameraReturnsToWhereItWas) {
    cameraObject.SendMessage(Shake2::ShakeMessage);
    runner.RunFrames(10);
    const Vec3 jittered = cameraObject.GetTransform().localPosition;
    // With the camera at rest here, a second shake that wrongly took the current pose as its
    // origin would go unnoticed.
    ASSERT_NE(jittered, restPosition);
    cameraObject.SendMessage(Shake2::ShakeMessage);
    ExpectNear(shake->OriginPosition, restPosition, 0.0f);
    EXPECT_FLOAT_EQ(shake->Si, 0.01f) << "the intensity starts again";
    // The full 34 frames again, not the 24 the first shake had left.
    EXPECT_EQ(FramesShaken(restPosition, restRotation, 0.01f), 34);
}

TEST_F(Shake2Test, AShakeFromRestTakesTheCamerasCurrentPoseAsItsOrigin) {
    // Something else moved the camera between two shakes (the head bob does): the next shake
    // jitters about the new pose and returns to it.
    cameraObject.SendMessage(Shake2::ShakeMessage);
    runner.RunFrames(40);
    const Vec3 moved{0.0f, -0.2f, 0.1f};
    cameraObject.GetTransform().localPosition = moved;
    cameraObject.GetTransform().localRotation = Quat::Identity();
    cameraObject.SendMessage(Shake2::ShakeMessage);
    // A stale origin would return the camera to restPosition, and the count would run into its
    // cap.
    EXPECT_EQ(FramesShaken(moved, Quat::Identity(), 0.01f), 34);
}

TEST_F(Shake2Test, LongAndHalfShakesRunOutAtTheirOwnPace) {
    struct Case {
        const char* message;
        int frames;
        float intensity;
    };
    const Case cases[] = {
        {"Shake", 34, 0.01f},
        {"LongShake", 17, 0.01f},   // twice the decay
        {"HalfShake", 34, 0.005f},  // half the intensity, half the decay
    };
    // Frames follow from intensity over decay: doubling the decay halves 34 to 17, while halving
    // both leaves 34. Each case starts from rest because the count before it ends there.
    for (const Case& c : cases) {
        cameraObject.SendMessage(c.message);
        EXPECT_FLOAT_EQ(shake->Si, c.intensity) << c.message;
        EXPECT_EQ(FramesShaken(restPosition, restRotation, c.intensity), c.frames) << c.message;
    }
}

TEST_F(Shake2Test, TheJitteredRotationStaysAUnitRotationNearTheRestOne) {
    cameraObject.SendMessage(Shake2::ShakeMessage);
    for (int frame = 0; frame < 34; ++frame) {
        runner.RunFrames(1);
        const Quat q = cameraObject.GetTransform().localRotation;
        EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
        EXPECT_LT(Angle(q, restRotation), 3.0f);
    }
}

}  // namespace
}  // namespace kestrava
