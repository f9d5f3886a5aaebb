#include <string>

#include "arena/Arena.h"
#include "common/ExpectNear.h"
#include "common/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"

// The hero's stalemate from the strike request to the report of readiness, won by tapping and
// lost by not tapping, and the victory pose.
namespace kestrava::testing {
namespace {

class HeroStalemate : public HeroDuel {
protected:
    // A strike that the tiger turns into a stalemate, played until the tap contest is open.
    void StrikeIntoStalemate() {
        tiger().canStalemate = true;
        runner.PressKey(Key::Up);
        runner.RunFrames(1);
        runner.ReleaseKey(Key::Up);
        ASSERT_EQ(hero().GetState(), "stalemate");
        ASSERT_TRUE(runner.RunUntil([&] { return arena().IsInStalemate; }));
    }
    // Taps (one finger down and up) until the arena has decided the contest.
    void TapUntilDecided() {
        for (int tap = 0; tap < 30 && arena().IsInStalemate; ++tap) {
            const int finger = runner.FingerDown({500.0f, 500.0f});
            runner.RunFrames(1);
            runner.FingerUp(finger);
            runner.RunFrames(1);
        }
    }
    int Resets() const {
        int n = 0;
        for (const std::string& line : Log::Lines()) {
            n += line == "Hero Reset" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HeroStalemate, TheHeroClosesInAndTimeAllButStopsForTheTapContest) {
    Build();
    StrikeIntoStalemate();
    EXPECT_TRUE(journal().Has("SlowmoSound: Play"));
    EXPECT_TRUE(journal().Has("Tiger: SwitchToStalemate"));
    EXPECT_FALSE(hero().StalemateWon);
    EXPECT_FALSE(input().Enabled);
    // To 1.4 units before the centre on its own side, over the move time the state gives.
    ExpectNear(hero().MoveTargetPos, {0.0f, 0.0f, -1.4f});
    EXPECT_FLOAT_EQ(hero().TimeToMove, 0.5f);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.003f);
}

TEST_F(HeroStalemate, AContestNobodyDecidesEndsAfterThreeRealSecondsByTheForcedStop) {
    Build();
    // A tiger that pushes nothing leaves the meter at a half: only the forced stop ends it.
    StrikeIntoStalemate();
    arena().StalemateTigerDecrement = 0.0f;
    const double started = world.Clock().unscaledTime;
    ASSERT_TRUE(runner.RunUntil([&] { return !arena().IsInStalemate; }, 60 * 5));
    EXPECT_NEAR(world.Clock().unscaledTime - started, 3.0, 0.05);
    // A meter at a half is a loss.
    EXPECT_FALSE(hero().StalemateWon);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
}

TEST_F(HeroStalemate, WonTheTigerIsHurtTwiceTwoAttemptsAreCountedAndTheHeroReportsReady) {
    Build();
    StrikeIntoStalemate();
    TapUntilDecided();
    ASSERT_FALSE(arena().IsInStalemate);
    EXPECT_TRUE(hero().StalemateWon);

    // The blow: a hop back and up at the cut, half a real second at 0.001, then the win.
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().timeScale == 0.001f; }));
    EXPECT_NEAR(HeroPosition().y, 0.3f, 1e-3f);
    ASSERT_TRUE(RunUntilState("StalemateWin"));
    EXPECT_TRUE(journal().Has("MultislashSound: Play"));
    EXPECT_FALSE(tigerObject().ActiveSelf());
    EXPECT_TRUE(hero().StalemateBgEffect->ActiveSelf());

    const int before = Resets();
    ASSERT_TRUE(runner.RunUntil([&] { return tigerObject().ActiveSelf(); }));
    EXPECT_EQ(arena().TigerHealth, 58);
    EXPECT_EQ(arena().HeroAttackCount, 3);
    EXPECT_FALSE(hero().StalemateBgEffect->ActiveSelf());
    EXPECT_TRUE(journal().Has("Tiger: StalemateLost"));
    // Back at its starting point, facing the centre.
    ExpectNear(HeroPosition(), arena().HeroStartingPos);
    ExpectNear(heroObject().GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Resets(), before);
    runner.RunSeconds(1.05);
    EXPECT_EQ(Resets(), before + 1);
    EXPECT_TRUE(arena().HeroReady);
    // The hero's state stays "stalemate" until the arena restarts both.
    EXPECT_EQ(hero().GetState(), "stalemate");
    arena().TigerWaiting();
    EXPECT_EQ(hero().GetState(), "idle");
}

TEST_F(HeroStalemate, LostTheHeroIsHurtTwiceASecondApartBacksToItsStartAndReportsReady) {
    Build();
    StrikeIntoStalemate();
    ASSERT_TRUE(runner.RunUntil([&] { return !arena().IsInStalemate; }, 60 * 5));
    EXPECT_FALSE(hero().StalemateWon);

    // The blow lands on the hero: the tiger is told it won, the hero waits at its start.
    ASSERT_TRUE(runner.RunUntil([&] { return journal().Has("Tiger: StalemateWon"); }));
    EXPECT_TRUE(tigerObject().ActiveSelf());
    ExpectNear(HeroPosition(), arena().HeroStartingPos);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);

    // The tiger's win ends by telling the hero it lost.
    ToHero("StalemateLost");
    ExpectNear(HeroPosition(), {0.0f, 0.0f, -2.0f});
    ASSERT_TRUE(RunUntilState("StalemateLose"));
    const double backing = world.Clock().time;
    EXPECT_EQ(arena().HeroHealth, 79);
    EXPECT_TRUE(journal().Has("HurtSound: Play"));
    ExpectNear(hero().MoveTargetPos, arena().HeroStartingPos);
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= backing + 0.95; }));
    EXPECT_EQ(arena().HeroHealth, 79);
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= backing + 1.05; }));
    EXPECT_EQ(arena().HeroHealth, 58);
    EXPECT_FALSE(arena().HeroReady);
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= backing + 3.05; }));
    EXPECT_TRUE(arena().HeroReady);
    ExpectNear(HeroPosition(), arena().HeroStartingPos);
}

TEST_F(HeroStalemate, AFatalFirstHurtOfALostStalemateEndsTheMatchThroughTheArena) {
    Build();
    arena().HeroHealth = 21;
    StrikeIntoStalemate();
    ASSERT_TRUE(runner.RunUntil([&] { return journal().Has("Tiger: StalemateWon"); }, 60 * 10));
    ToHero("StalemateLost");
    ASSERT_TRUE(RunUntilState("Die"));
    EXPECT_EQ(arena().HeroHealth, 0);
    EXPECT_EQ(hero().GetState(), "die");
}

TEST_F(HeroStalemate, TheVictoryPoseStandsAtTheStartPlantsTheSpearAndRaisesIt) {
    Build();
    hero().StartWalking(1);
    runner.RunFrames(10);
    arena().TigerHealth = -5;
    ToHero("ShowVictory");
    ExpectNear(HeroPosition(), arena().HeroStartingPos);
    ExpectNear(heroObject().GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(input().Enabled);
    EXPECT_FALSE(input().MovementEnabled);
    EXPECT_TRUE(journal().Has("WinSound: Play"));
    ASSERT_TRUE(RunUntilState("Victory"));
    ASSERT_TRUE(runner.RunUntil([&] { return hero().DustPuffParticle->ActiveSelf(); }));
    EXPECT_FALSE(hero().SpearGlowParticle->ActiveSelf());
    ASSERT_TRUE(runner.RunUntil([&] { return hero().SpearGlowParticle->ActiveSelf(); }));
    // The win overlay has recorded a won match.
    EXPECT_TRUE(Common::GameWonLastTime);
}

}  // namespace
}  // namespace kestrava::testing
