#include <string>

#include "arena/Arena.h"
#include "common/ExpectNear.h"
#include "common/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Vignette.h"
#include "engine/WeaponTrail.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"

// The hero against the tiger's leap: the dodge window, a dodge queued by a swipe and carried out
// at the leap, the hurt without one and the automatic dodge after it; death and the retreat.
namespace kestrava::testing {
namespace {

class HeroAgainstTheLeap : public HeroDuel {
protected:
    // Runs frames until `seconds` of game time have passed since `from`.
    void RunGameTimeFrom(double from, double seconds) {
        ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= from + seconds; }));
    }
    // The tiger begins its attack and crouches, as the real one tells the hero.
    double TigerPrepares() {
        TigerSays("attacking");
        ToHero("TigerPreparingAttack");
        return world.Clock().time;
    }
    // A sideways swipe across 100 pixels on a 160 dpi screen, 0.625 inch.
    void Swipe(float dx) {
        const int finger = runner.FingerDown({960.0f, 540.0f});
        runner.RunFrames(1);
        runner.FingerMove(finger, {960.0f + dx, 540.0f});
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(1);
    }
};

TEST_F(HeroAgainstTheLeap, TheTigersAttackStopsTheHeroAndTheDodgeWindowOpensAfterTheCrouch) {
    Build();
    hero().StartWalking(1);
    ASSERT_EQ(hero().GetState(), "walking");

    const double crouched = TigerPrepares();
    // Idle, facing the tiger, walking and striking off although idle turns them on.
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_FALSE(input().MovementEnabled);
    EXPECT_TRUE(hero().CanRotateToTarget);
    EXPECT_FLOAT_EQ(hero().TimeToRotate, 0.1f);
    EXPECT_FALSE(input().SwipeDodgeEnabled);

    RunGameTimeFrom(crouched, 0.55);
    EXPECT_FALSE(input().SwipeDodgeEnabled);
    RunGameTimeFrom(crouched, 0.65);
    EXPECT_TRUE(input().SwipeDodgeEnabled);
    EXPECT_TRUE(bare->vignette->IsEnabled());

    // Any other state of the tiger leaves the hero alone.
    for (const char* state : {"idle", "walking", "dodging", "cautious", "hurt", "stalemate", "won"}) {
        TigerSays(state);
        EXPECT_TRUE(input().SwipeDodgeEnabled) << state;
        EXPECT_EQ(hero().GetState(), "idle") << state;
    }
}

TEST_F(HeroAgainstTheLeap, ADodgeQueuedInTheWindowIsCarriedOutAtTheLeapToAQuarterOfTheCircle) {
    Build();
    const double crouched = TigerPrepares();
    RunGameTimeFrom(crouched, 0.65);
    // Two swipes in one window, left then right: the right one decides.
    Swipe(-100.0f);
    EXPECT_EQ(hero().DodgeQueue, -1);
    Swipe(100.0f);
    EXPECT_EQ(hero().DodgeQueue, 1);
    EXPECT_EQ(hero().GetState(), "idle");

    ToHero("TigerAttackStart");
    const double leapt = world.Clock().time;
    EXPECT_FALSE(input().SwipeDodgeEnabled);
    EXPECT_EQ(hero().GetState(), "dodging");
    EXPECT_EQ(hero().DodgeQueue, 0);
    EXPECT_TRUE(journal().Has("DodgeSound: Play"));
    // To the right as the hero faces the centre: a quarter of the circle in 0.8 s, turning to the tiger.
    ExpectNear(hero().MoveTargetPos, {3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(hero().TimeToMove, 0.8f);
    EXPECT_FLOAT_EQ(hero().TimeToRotate, 0.8f);
    EXPECT_FALSE(journal().Has("Tiger: PlayerStateChanged(dodging)"));

    // The dodge animation's end snaps it there and reports ready.
    ASSERT_TRUE(RunUntilState("Idle"));
    ExpectNear(HeroPosition(), {3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(arena().HeroReady);
    // Not hurt at the 0.4 s mark.
    RunGameTimeFrom(leapt, 0.5);
    EXPECT_EQ(arena().HeroHealth, 100);

    // Both restart; the dodge's own second report 3 s after it began then notifies the current state.
    arena().TigerWaiting();
    EXPECT_EQ(hero().GetState(), "idle");
    const auto resets = [] {
        int n = 0;
        for (const std::string& line : Log::Lines()) {
            n += line == "Hero Reset" ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(resets(), 1);
    RunGameTimeFrom(leapt, 3.05);
    EXPECT_EQ(resets(), 2);
    EXPECT_EQ(journal().lines.back(), "Tiger: PlayerStateChanged(idle)");
}

TEST_F(HeroAgainstTheLeap, ADodgeLeftHasNoTurnAndAQueuedDodgeWaitsForTheNextLeap) {
    Build();
    const double crouched = TigerPrepares();
    RunGameTimeFrom(crouched, 0.65);
    Swipe(-100.0f);
    // The tiger never leapt: the window closes with the next crouch's start, the dodge stays queued.
    hero().DisableSwipeControls();
    EXPECT_EQ(hero().DodgeQueue, -1);

    ToHero("TigerAttackStart");
    EXPECT_EQ(hero().GetState(), "dodging");
    ExpectNear(hero().MoveTargetPos, {-3.0f, 0.0f, 0.0f});
    runner.RunFrames(1);
    EXPECT_FALSE(hero().CanRotateToTarget);
}

TEST_F(HeroAgainstTheLeap, ASwipeOutsideTheWindowQueuesNothing) {
    Build();
    TigerSays("attacking");
    Swipe(100.0f);
    EXPECT_EQ(hero().DodgeQueue, 0);
}

struct HurtCase {
    const char* name;
    float tigerFacingX;  // x of the tiger's facing as it leaps towards the hero
    int dodge;           // the automatic dodge: away from the tiger's facing
    float dodgeX;
};

class HeroHurt : public HeroAgainstTheLeap, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HeroHurt, WithoutAQueuedDodgeTheLeapHurtsAfterPointFourAndTheHeroDodgesASecondLater) {
    const HurtCase c = GetParam();
    Build();
    tigerObject().GetTransform().SetRotation(Quat::LookRotation({c.tigerFacingX, 0.0f, -1.0f}));
    TigerPrepares();
    ToHero("TigerAttackStart");
    const double leapt = world.Clock().time;
    RunGameTimeFrom(leapt, 0.35);
    EXPECT_EQ(hero().GetState(), "idle");
    RunGameTimeFrom(leapt, 0.42);
    EXPECT_EQ(hero().GetState(), "hurting");
    EXPECT_EQ(arena().HeroHealth, 79);
    EXPECT_TRUE(journal().Has("HurtSound: Play"));
    EXPECT_FALSE(input().Enabled);
    // One unit straight back in half a second.
    ExpectNear(hero().MoveTargetPos, {0.0f, 0.0f, -4.0f}, 1e-3f);
    EXPECT_FLOAT_EQ(hero().TimeToMove, 0.5f);

    RunGameTimeFrom(leapt, 1.38);
    EXPECT_EQ(hero().GetState(), "hurting");
    RunGameTimeFrom(leapt, 1.45);
    EXPECT_EQ(hero().GetState(), "dodging");
    EXPECT_EQ(hero().DodgeQueue, 0);
    ExpectNear(hero().MoveTargetPos, {c.dodgeX, 0.0f, 0.0f}, 1e-3f);
    // The hurting routine reports the dodge; "hurting" itself is never reported.
    EXPECT_EQ(journal().Count("Tiger: PlayerStateChanged(dodging)"), 1u);
    EXPECT_FALSE(journal().Has("Tiger: PlayerStateChanged(hurting)"));
    EXPECT_EQ(anim().CurrentStateName(), "Dodge");
}

INSTANTIATE_TEST_SUITE_P(AwayFromTheTigersFacing, HeroHurt,
                         ::testing::Values(HurtCase{"TigerFacesTheHerosRight", 0.5f, -1, -3.0f},
                                           HurtCase{"TigerFacesTheHerosLeft", -0.5f, 1, 3.0f}),
                         [](const ::testing::TestParamInfo<HurtCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HeroAgainstTheLeap, AFatalHurtThatKillsTheHeroAtOnceEndsWithoutDodgeOrNotification) {
    Build();
    arena().HeroHealth = 21;
    TigerPrepares();
    ToHero("TigerAttackStart");
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "die"; }));
    EXPECT_EQ(arena().HeroHealth, 0);
    runner.RunSeconds(0.5);
    EXPECT_FALSE(journal().Has("Tiger: PlayerStateChanged(hurting)"));
    EXPECT_FALSE(journal().Has("Tiger: PlayerStateChanged(dodging)"));
    EXPECT_TRUE(journal().Has("Tiger: PlayerStateChanged(die)"));
}

TEST_F(HeroAgainstTheLeap, AfterDeathTheHeroBacksAwayTheTigerCelebratesAndTheHeroIsSwitchedOff) {
    Build();
    ToHero("Die");
    EXPECT_EQ(hero().GetState(), "die");
    ASSERT_TRUE(runner.RunUntil([&] { return !tigerObject().ActiveSelf(); }));
    const double retreat = world.Clock().time;
    // Half a unit in from the start, facing the centre, backing off 2.5 units over 3 s.
    ExpectNear(hero().MoveTargetPos, {0.0f, 0.0f, -5.0f});
    EXPECT_FLOAT_EQ(hero().TimeToMove, 3.0f);
    RunGameTimeFrom(retreat, 1.0);
    EXPECT_NEAR(HeroPosition().z, -2.5f - 2.5f / 3.0f, 0.03f);
    ASSERT_TRUE(runner.RunUntil([&] { return !heroObject().ActiveSelf(); }));
    EXPECT_NEAR(world.Clock().time - retreat, 2.0, 0.02);
    EXPECT_TRUE(tigerObject().ActiveSelf());
    EXPECT_TRUE(journal().Has("Tiger: ShowVictory"));
    EXPECT_FALSE(trail().Emitting());
    // Messages to a hero that is switched off are no longer delivered.
    arena().HeroReady = false;
    ToHero("RestartAI");
    EXPECT_EQ(hero().GetState(), "die");
}

TEST_F(HeroAgainstTheLeap, AnEndlessRestartStopsTheHerosRoutinesButNotTheSlowMotionOfItsRelay) {
    Build(true);
    hero().AttackTypeVariation = 0.0f;
    hero().StartAttackJump();
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().timeScale == 0.01f; }));
    ToHero("EndlessModeForceReset");
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_TRUE(input().Enabled);
    EXPECT_TRUE(input().MovementEnabled);
    EXPECT_FALSE(input().SwipeDodgeEnabled);
    // Opposite the tiger, facing it.
    ExpectNear(HeroPosition(), {0.0f, 0.0f, -3.0f});
    // The stab's slow motion belongs to the relay: it still restores the time scale.
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().timeScale == 1.0f; }, 90));

    // A dodge under way loses its report 3 s later, and its animation never starts.
    hero().DodgeQueue = 1;
    EXPECT_TRUE(hero().DodgeIfQueued());
    ToHero("EndlessModeForceReset");
    runner.RunSeconds(3.5);
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_FALSE(Log::Contains("Hero Reset"));
    EXPECT_FALSE(arena().HeroReady);
}

}  // namespace
}  // namespace kestrava::testing
