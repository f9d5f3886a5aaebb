/*
 * Checks the sway that a bobbing component gives the camera: a sine of its phase, scaled by two
 * amounts around a midpoint, with a roll that follows the height. The tests choose a sway by
 * message or direct call, run frames, and read the camera's local transform and the component's
 * phase. The phase advances by a fixed step per frame, so expected values are counted in frames.
 * One helper measures height and period over many frames, while the other tests look at single
 * frames, the wrap, the reset and the disabled state.
 */
#include "camera/HeadBobber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CameraTestSupport.h"
#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

class HeadBobberTest : public testing::HeadlessWorld {
protected:
    GameObject& rigObject = world.CreateObject("IdleCamera");
    GameObject& cameraObject = world.CreateObject("MainCamera", &rigObject);
    HeadBobber& bob = cameraObject.AddComponent<HeadBobber>();

    Transform& CameraTransform() { return cameraObject.GetTransform(); }

    // Over `frames` frames: the highest sway above the midpoint and the frames between the first
    // two upward passes through it (one full sway).
    struct Sway {
        float peak = 0.0f;
        int period = 0;
    };
    // The result relies on the phase starting at 0. The period stays 0 if fewer than two upward
    // passes are seen, so a camera that does not sway fails the caller's check.
    Sway Measure(int frames) {
        Sway sway;
        int firstUpward = -1;
        float previous = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            runner.RunFrames(1);
            const float height = CameraTransform().localPosition.y - static_cast<float>(bob.Midpoint);
            // The roll follows the height: 20 degrees per unit.
            ExpectSameRotation(CameraTransform().localRotation,
                               Quat::AngleAxis(20.0f * height, Vec3::Forward()));
            sway.peak = std::max(sway.peak, height);
            // The starting value of 0 counts as below the line, so the first frame with a positive
            // height is the first upward pass. At a speed of 0.18 that is frame 1, and the next is
            // frame 35, where the phase of 6.3 has just passed 2π. The measured period is then 34,
            // which is why the caller allows one frame either way.
            if (previous <= 0.0f && height > 0.0f) {
                if (firstUpward < 0) {
                    firstUpward = frame;
                } else if (sway.period == 0) {
                    sway.period = frame - firstUpward;
                }
            }
            previous = height;
        }
        return sway;
    }
};

TEST_F(HeadBobberTest, TheDirectorsMessagePicksTheWalkingOrTheStandingSway) {
    struct Case {
        bool walking;
        float speed;
        float amount;
        float vertical;
        float peak;  // amount × vertical
        int period;  // frames of one full sway: 2π / speed
    };
    const Case cases[] = {
        {true, 0.18f, 0.2f, 0.05f, 0.01f, 35},
        {false, 0.02f, 0.05f, 0.28f, 0.014f, 315},
        {true, 0.18f, 0.2f, 0.05f, 0.01f, 35},  // and back again
    };
    for (const Case& c : cases) {
        cameraObject.SendMessage(HeadBobber::EnableBobbingMessage, c.walking);
        EXPECT_FLOAT_EQ(bob.BobbingSpeed, c.speed);
        EXPECT_FLOAT_EQ(bob.BobbingAmount, c.amount);
        EXPECT_FLOAT_EQ(bob.Vertical, c.vertical);
        // Each case begins at the midpoint going up, whatever phase the case before it left.
        bob.Timer = 0.0f;
        // Two full sways and ten spare frames leave room for both upward passes.
        const Sway sway = Measure(2 * c.period + 10);
        // Frames rarely land exactly on the crest. At 0.18 per frame the nearest one is at most
        // 0.09 away in phase, and cos(0.09) is about 0.996, so one percent is enough.
        EXPECT_NEAR(sway.peak, c.peak, c.peak * 0.01f) << (c.walking ? "walking" : "standing");
        EXPECT_NEAR(sway.period, c.period, 1) << (c.walking ? "walking" : "standing");
    }
}

TEST_F(HeadBobberTest, TheSwayOfAFrameIsThePhaseBeforeItsAdvance) {
    bob.EnableBobbing(true);
    // The height of 2 must be overwritten, while x and z must come through untouched.
    CameraTransform().localPosition = {0.3f, 2.0f, -0.4f};
    runner.RunFrames(1);
    // sin(0) = 0: the first frame stands at the midpoint, the phase moves on.
    ExpectNear(CameraTransform().localPosition, {0.3f, 0.0f, -0.4f}, 1e-7f);
    ExpectSameRotation(CameraTransform().localRotation, Quat::Identity());
    EXPECT_FLOAT_EQ(bob.Timer, 0.18f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(CameraTransform().localPosition.y, std::sin(0.18f) * 0.2f * 0.05f);
    EXPECT_FLOAT_EQ(CameraTransform().localPosition.x, 0.3f) << "only the height sways";
}

TEST_F(HeadBobberTest, ThePhaseWrapsAfterAFullTurn) {
    bob.EnableBobbing(true);
    bob.Timer = 6.2f;
    runner.RunFrames(1);
    // 6.2 + 0.18 = 6.38 lies past 2π, so about 0.097 remains. The remainder is kept instead of
    // restarting at 0, which would make the sway jump.
    EXPECT_NEAR(bob.Timer, 6.38f - 2.0f * Pi, 1e-5f);
    EXPECT_GE(bob.Timer, 0.0f);
}

TEST_F(HeadBobberTest, VerticalZeroResetsThePhaseAndHoldsTheCameraAtTheMidpointWithNoRoll) {
    bob.EnableBobbing(false);
    // A midpoint other than 0 tells a camera held at the midpoint from one merely set to height 0.
    bob.Midpoint = 1;
    // Forty standing steps of 0.02 bring the phase to 0.8, well away from both 0 and a crossing of
    // the midpoint.
    runner.RunFrames(40);
    EXPECT_GT(bob.Timer, 0.0f);
    EXPECT_NE(CameraTransform().localPosition.y, 1.0f);

    bob.Vertical = 0.0f;
    CameraTransform().localPosition.y = 3.5f;  // a height set elsewhere does not survive
    for (int frame = 0; frame < 50; ++frame) {
        runner.RunFrames(1);
        EXPECT_EQ(bob.Timer, 0.0f);
        EXPECT_EQ(CameraTransform().localPosition.y, 1.0f);
        ExpectSameRotation(CameraTransform().localRotation, Quat::Identity());
    }
}

TEST_F(HeadBobberTest, ADisabledBobLeavesTheCameraAlone) {
    // The director switches it off for the length of every shake.
    bob.EnableBobbing(true);
    runner.RunFrames(5);
    bob.SetEnabled(false);
    // 0.25 is far outside the walking sway of 0.01 around the midpoint, so a single update would
    // show.
    CameraTransform().localPosition = {0, 0.25f, 0};
    const float timer = bob.Timer;
    runner.RunFrames(10);
    EXPECT_EQ(CameraTransform().localPosition.y, 0.25f);
    EXPECT_EQ(bob.Timer, timer);
}

}  // namespace
}  // namespace kestrava
