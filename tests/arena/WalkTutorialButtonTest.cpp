/*
 * Plays the walk hint by sending the hands' animation events by hand. A hand's listener passes the
 * event on to the hint under its own callback name, and the hint then swaps the hands, fades out
 * the zone that was lit and lights the other one. The hint begins on the right each time it is
 * switched on, and the two sides then alternate.
 */
#include "arena/WalkTutorialButton.h"

#include <gtest/gtest.h>

#include "arena/WalkHandAnimationEventListener.h"
#include "common/HeadlessWorld.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace kestrava {
namespace {

// The walk hint as a scene sets it up: two zones, two hands, and on each hand the listener that
// turns the end of its animation into the button's operation.
class WalkHint : public testing::HeadlessWorld {
protected:
    WalkHint() {
        World::BuildScope scope(world);
        hint.SetActive(false);
        button = &hint.AddComponent<WalkTutorialButton>();
        button->LeftSquare = &world.CreateObject("LeftSquare", &hint).AddComponent<Image>();
        button->RightSquare = &world.CreateObject("RightSquare", &hint).AddComponent<Image>();
        button->LeftHand = &world.CreateObject("LeftHand", &hint);
        button->RightHand = &world.CreateObject("RightHand", &hint);
        left = &button->LeftHand->AddComponent<WalkHandAnimationEventListener>();
        // The callback is a message name looked up at run time, so it must match the name the
        // button answers to exactly.
        left->Callback = "LeftHandAnimationComplete";
        left->CallbackTarget = &hint;
        right = &button->RightHand->AddComponent<WalkHandAnimationEventListener>();
        right->Callback = "RightHandAnimationComplete";
        right->CallbackTarget = &hint;
    }

    float LeftAlpha() const { return button->LeftSquare->Alpha(); }
    float RightAlpha() const { return button->RightSquare->Alpha(); }

    GameObject& hint = world.CreateObject("WalkHint");
    WalkTutorialButton* button = nullptr;
    WalkHandAnimationEventListener* left = nullptr;
    WalkHandAnimationEventListener* right = nullptr;
};

TEST_F(WalkHint, LightsTheRightZoneThenTheLeftAsEachHandsAnimationEnds) {
    // Leftover opacity, to show that activation clears both zones.
    button->LeftSquare->SetAlpha(0.7f);
    hint.SetActive(true);
    EXPECT_EQ(LeftAlpha(), 0.0f);
    EXPECT_EQ(RightAlpha(), 0.0f);
    EXPECT_TRUE(button->RightHand->ActiveSelf());
    EXPECT_FALSE(button->LeftHand->ActiveSelf());
    runner.RunFrames(30);
    EXPECT_NEAR(RightAlpha(), 0.1f, 1e-6f) << "a faint glow after 0.5 s";

    // The right hand's animation event.
    button->RightHand->SendMessage("AnimationComplete");
    EXPECT_FALSE(button->RightHand->ActiveSelf());
    EXPECT_TRUE(button->LeftHand->ActiveSelf());
    runner.RunFrames(6);
    EXPECT_EQ(RightAlpha(), 0.0f) << "the right zone fades out in 0.1 s";
    runner.RunFrames(24);
    // Counted from the hand change, 6 + 24 = 30 frames make 0.5 s, so the left glow starts
    // together with the right fade, not after it.
    EXPECT_NEAR(LeftAlpha(), 0.1f, 1e-6f);

    button->LeftHand->SendMessage("AnimationComplete");
    EXPECT_TRUE(button->RightHand->ActiveSelf());
    EXPECT_FALSE(button->LeftHand->ActiveSelf());
    runner.RunFrames(30);
    EXPECT_EQ(LeftAlpha(), 0.0f);
    EXPECT_NEAR(RightAlpha(), 0.1f, 1e-6f);
}

TEST_F(WalkHint, StartsOverFromTheRightEachTimeItComesOn) {
    hint.SetActive(true);
    runner.RunFrames(30);
    button->RightHand->SendMessage("AnimationComplete");
    runner.RunFrames(30);
    // Switched off in the middle of the left side's turn, the state that must not survive.
    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_EQ(LeftAlpha(), 0.0f);
    EXPECT_FALSE(button->LeftHand->ActiveSelf());
    EXPECT_TRUE(button->RightHand->ActiveSelf());
}

TEST(WalkHandAnimationEventListener, AnEmptyCallbackSendsNothingAndAMissingReceiverIsLogged) {
    // The error below is expected, so it stays off the console; the log is shared, so older lines
    // are cleared first.
    Log::SetEchoToStderr(false);
    Log::Clear();
    World world;
    GameObject& target = world.CreateObject("Target");
    WalkHandAnimationEventListener& listener =
        world.CreateObject("Hand").AddComponent<WalkHandAnimationEventListener>();
    // With a target set, only the empty callback can be the reason that nothing is logged.
    listener.CallbackTarget = &target;
    listener.AnimationComplete();
    EXPECT_TRUE(Log::Lines().empty());
    listener.Callback = "RightHandAnimationComplete";
    listener.AnimationComplete();
    EXPECT_TRUE(Log::Contains("SendMessage 'RightHandAnimationComplete' has no receiver on 'Target'"));
}

}  // namespace
}  // namespace kestrava
