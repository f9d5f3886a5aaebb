/*
 * Counts game time from each activation and checks that the object switches itself off when its
 * timeout is up. Frames of a quarter second make the counts exact: a timeout of 0.75 ends on the
 * third frame.
 */
#include "effects/AutoDisable.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"

namespace kestrava {
namespace {

using AutoDisableTest = testing::WidgetWorld;

TEST_F(AutoDisableTest, EachActivationHidesTheObjectItsTimeoutLaterAndKeepsItForTheNextShow) {
    GameObject& hint = Picture("AttackHelpFeedback");
    Add<AutoDisable>(hint, [](AutoDisable& hide) { hide.Timeout = 0.75f; });
    for (int activation = 0; activation < 3; ++activation) {
        Frames(2, 0.25);
        EXPECT_TRUE(hint.ActiveSelf()) << "activation " << activation;
        Frames(1, 0.25);
        EXPECT_FALSE(hint.ActiveSelf()) << "activation " << activation;
        EXPECT_EQ(world.FindIncludingInactive("AttackHelpFeedback"), &hint) << "hidden, not destroyed";
        hint.SetActive(true);
    }
}

TEST_F(AutoDisableTest, HidingAndShowingAgainStartsTheCountAgain) {
    GameObject& hint = Picture("AttackHelpFeedback");
    Add<AutoDisable>(hint, [](AutoDisable& hide) { hide.Timeout = 0.75f; });
    Frames(2, 0.25);
    Reactivate(hint);  // the earlier count would have ended in the next frame
    Frames(2, 0.25);
    // Four frames have passed since the first show but only two since the second, so 0.5 s of 0.75
    // is used.
    EXPECT_TRUE(hint.ActiveSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(AutoDisableTest, ATimeoutOfZeroHidesTheObjectInTheNextFrameAndAPauseHoldsIt) {
    GameObject& flash = Picture("Flash");
    // No timeout is set, so this relies on the default being 0.
    Add<AutoDisable>(flash);
    EXPECT_TRUE(flash.ActiveSelf());
    runner.RunFrames(1);
    EXPECT_FALSE(flash.ActiveSelf());

    GameObject& hint = Picture("Hint");
    Add<AutoDisable>(hint, [](AutoDisable& hide) { hide.Timeout = 0.5f; });
    world.Clock().timeScale = 0.0f;
    // Two seconds of frames, four times the timeout, yet no game time goes by.
    runner.RunFrames(120);
    EXPECT_TRUE(hint.ActiveSelf());
}

}  // namespace
}  // namespace kestrava
