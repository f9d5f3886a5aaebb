#include "engine/Input.h"

#include <gtest/gtest.h>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using InputTest = testing::HeadlessWorld;

TEST_F(InputTest, ThePointerDeltaIsTheHeldPointersMovementSinceTheLastFrame) {
    const Input& input = world.GetInput();
    const int finger = runner.FingerDown({100, 200});
    runner.RunFrames(1);
    EXPECT_EQ(input.PointerDelta(), (Vec2{0, 0})) << "no movement on the frame it goes down";
    runner.FingerMove(finger, {130, 180});
    runner.RunFrames(1);
    EXPECT_EQ(input.PointerDelta(), (Vec2{30, -20}));
    runner.RunFrames(1);
    EXPECT_EQ(input.PointerDelta(), (Vec2{0, 0})) << "a finger held still";
    runner.FingerMove(finger, {150, 180});
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(input.PointerDelta(), (Vec2{0, 0})) << "the pointer is up";

    // A second finger that goes down far away is a new press, not a jump of the pointer.
    runner.FingerDown({900, 900});
    runner.RunFrames(1);
    EXPECT_EQ(input.PointerDelta(), (Vec2{0, 0}));
}

TEST_F(InputTest, ScrollNotchesLastOneFrame) {
    const Input& input = world.GetInput();
    runner.Scroll(1.0f);
    runner.Scroll(2.0f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(input.ScrollWheel(), 3.0f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(input.ScrollWheel(), 0.0f);
    runner.Scroll(-0.5f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(input.ScrollWheel(), -0.5f);
}

// Scripted fingers and the desktop's real ones go through the same tracker: a finger put down and
// lifted between two frames begins in one frame and ends in the next, so a quick tap reaches the UI.
TEST_F(InputTest, ATapQuickerThanAFrameBeginsInOneFrameAndEndsInTheNext) {
    const Input& input = world.GetInput();
    const int finger = runner.FingerDown({100, 200});
    runner.FingerUp(finger);
    runner.FingerMove(finger, {400, 400});  // a lifted finger does not move
    runner.RunFrames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.PointerHeld());
    runner.RunFrames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_FALSE(input.PointerHeld());
    runner.RunFrames(1);
    EXPECT_TRUE(input.Touches().empty());
}

// A flick that comes down, travels and lifts between two frames: the game sees it begin where it
// touched down and end with the whole way it went as its movement, so it can still tell a swipe.
TEST_F(InputTest, AFlickQuickerThanAFrameBeginsWhereItTouchedDownAndEndsWithItsWholeWay) {
    const Input& input = world.GetInput();
    const int finger = runner.FingerDown({100, 200});
    runner.FingerMove(finger, {100, 260});
    runner.FingerMove(finger, {110, 320});
    runner.FingerUp(finger);
    runner.RunFrames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_EQ(input.PointerPosition(), (Vec2{100, 200}));
    runner.RunFrames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{110, 320}));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{10, 120}));

    // Held on, the way it went before its first frame is its movement in the second.
    const int held = runner.FingerDown({500, 500});
    runner.FingerMove(held, {500, 580});
    runner.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{500, 500}));
    runner.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 80}));
    runner.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace kestrava
