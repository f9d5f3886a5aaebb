#include <string>

#include "arena/Arena.h"
#include "common/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "tiger/Tiger.h"

// The hero against the real tiger: one leap of the tiger from its decision to the restart of
// both, dodged by a swipe in the window or taken as a hurt.
namespace kestrava::testing {
namespace {

class HeroAndTiger : public HeroDuel {
protected:
    // The tiger's decision loop picks an attack at its first decision.
    void UntilTheTigerAttacks() {
        BuildWithRealTiger();
        realTiger().AttackFrequency = 1.0f;
        ASSERT_TRUE(runner.RunUntil([&] { return realTiger().State == "attacking"; }, 60 * 15));
        EXPECT_EQ(hero().GetState(), "idle");
        EXPECT_FALSE(input().MovementEnabled);
    }
    // Both fighters report ready and the arena restarts them.
    void UntilBothAreIdleAgain() {
        ASSERT_TRUE(runner.RunUntil(
            [&] {
                return journal().Has("Hero: RestartAI") && hero().GetState() == "idle" &&
                       realTiger().State == "idle";
            },
            60 * 15));
    }
};

TEST_F(HeroAndTiger, ASwipeInTheDodgeWindowDodgesTheRealTigersLeapAndBothAreRestarted) {
    UntilTheTigerAttacks();
    ASSERT_TRUE(runner.RunUntil([&] { return input().SwipeDodgeEnabled; }, 60 * 5));
    const int finger = runner.FingerDown({960.0f, 540.0f});
    runner.RunFrames(1);
    runner.FingerMove(finger, {1100.0f, 540.0f});
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    ASSERT_EQ(hero().DodgeQueue, 1);

    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "dodging"; }, 60 * 3));
    EXPECT_FALSE(input().SwipeDodgeEnabled);
    UntilBothAreIdleAgain();
    EXPECT_EQ(arena().HeroHealth, 100);
    EXPECT_FALSE(journal().Has("HurtSound: Play"));
    EXPECT_TRUE(input().MovementEnabled);
    EXPECT_FALSE(input().SwipeDodgeEnabled);
}

TEST_F(HeroAndTiger, WithoutASwipeTheRealTigersLeapHurtsTheHeroWhoDodgesAwayAndBothAreRestarted) {
    UntilTheTigerAttacks();
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "hurting"; }, 60 * 5));
    EXPECT_EQ(arena().HeroHealth, 79);
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "dodging"; }, 60 * 3));
    UntilBothAreIdleAgain();
    EXPECT_EQ(arena().HeroHealth, 79);
}

}  // namespace
}  // namespace kestrava::testing
