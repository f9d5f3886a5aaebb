#include "hero/HeroScript.h"

#include <cmath>

#include "arena/Arena.h"
#include "common/ExpectNear.h"
#include "common/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "hero/HeroInputController.h"

namespace kestrava::testing {
namespace {

using HeroStrike = HeroDuel;

// Runs until the time scale is `scale`; whether it got there.
bool RunUntilTimeScale(HeroDuel& duel, HeadlessRunner& runner, World& world, float scale) {
    (void)duel;
    return runner.RunUntil([&] { return world.Clock().timeScale == scale; }, 60 * 30);
}

TEST_F(HeroStrike, AStabRollsInSlowsTimeForOneRealSecondHitsAndRollsAwayToAQuarterOfTheCircle) {
    Build();
    hero().AttackTypeVariation = 0.0f;  // always the stab
    ASSERT_EQ(hero().GetState(), "idle");
    ASSERT_FLOAT_EQ(hero().CurrentPower, 1.0f);

    // An upward swipe of 100 pixels, 0.625 inch.
    const int finger = runner.FingerDown({900.0f, 300.0f});
    runner.RunFrames(1);
    runner.FingerMove(finger, {900.0f, 400.0f});
    runner.RunFrames(1);
    runner.FingerUp(finger);

    // The full meter is spent; the stab opens with a roll towards the tiger.
    EXPECT_EQ(hero().GetState(), "attacking");
    EXPECT_FLOAT_EQ(hero().LastAttackPower, 1.0f);
    EXPECT_FLOAT_EQ(hero().CurrentPower, 0.0f);
    EXPECT_EQ(hero().AttackType, 0);
    EXPECT_EQ(anim().CurrentStateName(), "Stab");
    ExpectNear(hero().MoveTargetPos, {0.0f, 0.0f, 0.5f});
    EXPECT_FLOAT_EQ(hero().TimeToMove, 0.3f);
    EXPECT_FLOAT_EQ(hero().TimeToRotate, 0.2f);
    EXPECT_FALSE(input().Enabled);
    EXPECT_EQ(arena().HeroAttackCount, 1);

    ASSERT_TRUE(RunUntilTimeScale(*this, runner, world, 0.01f));
    // Snapped to the end of the roll; the tiger was asked to decide on its dodge first.
    ExpectNear(HeroPosition(), {0.0f, 0.0f, 0.5f});
    EXPECT_TRUE(journal().Has("Tiger: DodgeIfWanted"));
    EXPECT_FALSE(journal().Has("Tiger: StabHit"));
    runner.RunFrames(59);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.01f);
    runner.RunFrames(2);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);

    ASSERT_TRUE(RunUntilState("RollAway"));
    EXPECT_TRUE(InOrder({"DodgeSound: Play", "Tiger: DodgeIfWanted", "SwishSound: Play", "Tiger: StabHit",
                         "DodgeSound: Play"}));
    ASSERT_TRUE(RunUntilState("Idle"));
    // The roll ends exactly on a quarter point of the circle, the tiger placed opposite, and the
    // hero reports ready.
    const Vec3 end = HeroPosition();
    EXPECT_NEAR(std::abs(end.x), 3.0f, 1e-4f);
    EXPECT_NEAR(end.z, 0.0f, 1e-4f);
    EXPECT_TRUE(InOrder({"Tiger: StabHit", "Tiger: PlaceAtOppositePosition"}));
    EXPECT_TRUE(Log::Contains("Hero Reset"));
    EXPECT_TRUE(arena().HeroReady);

    // The tiger reports ready too: both are restarted, the hero idle with all input on but dodging.
    arena().TigerWaiting();
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_TRUE(input().Enabled);
    EXPECT_TRUE(input().MovementEnabled);
    EXPECT_FALSE(input().SwipeDodgeEnabled);
}

TEST_F(HeroStrike, ASlowMotionCutShortByTheHeroBeingHiddenStillEndsAtNormalSpeed) {
    // A fatal blow: the tiger's death sequence hides the hero while the strike's slow motion runs.
    Build();
    hero().AttackTypeVariation = 0.0f;
    const int finger = runner.FingerDown({900.0f, 300.0f});
    runner.RunFrames(1);
    runner.FingerMove(finger, {900.0f, 400.0f});
    runner.RunFrames(1);
    runner.FingerUp(finger);
    ASSERT_TRUE(RunUntilTimeScale(*this, runner, world, 0.01f));
    runner.RunFrames(10);
    hero().GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    // A slow motion that ends on its own is not touched afterwards by the one that was cut short.
    world.Clock().timeScale = 0.003f;
    runner.RunFrames(120);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.003f);
}

TEST_F(HeroStrike, AJumpAttackLeapsTwoUnitsShortAndItsTrailComesBackAfterTheSlowMotion) {
    Build();
    hero().AttackTypeVariation = 1.0f;  // always the jump attack
    runner.PressKey(Key::Up);
    runner.RunFrames(1);
    runner.ReleaseKey(Key::Up);

    EXPECT_EQ(hero().AttackType, 1);
    EXPECT_EQ(anim().CurrentStateName(), "JumpAttack");
    // No roll sound for the leap; "0.3, 0.2" with a space reads the same.
    EXPECT_FALSE(journal().Has("DodgeSound: Play"));
    ExpectNear(hero().MoveTargetPos, {0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(hero().TimeToMove, 0.3f);
    EXPECT_FLOAT_EQ(hero().TimeToRotate, 0.2f);

    ASSERT_TRUE(RunUntilTimeScale(*this, runner, world, 0.01f));
    EXPECT_FALSE(trail().GetGameObject().ActiveSelf());
    ASSERT_TRUE(RunUntilTimeScale(*this, runner, world, 1.0f));
    // Only 0.01 s of the trail's 0.1 s pause passed in the slowed second: still off.
    EXPECT_FALSE(trail().GetGameObject().ActiveSelf());
    EXPECT_TRUE(journal().Has("Tiger: DodgeIfWanted"));
    ASSERT_TRUE(runner.RunUntil([&] { return trail().Emitting(); }));
    EXPECT_TRUE(trail().GetGameObject().ActiveSelf());
    EXPECT_EQ(anim().CurrentStateName(), "JumpAttack");

    // The roll away puts the trail out.
    ASSERT_TRUE(RunUntilState("RollAway"));
    EXPECT_FALSE(trail().Emitting());
    ASSERT_TRUE(RunUntilState("Idle"));
    EXPECT_TRUE(InOrder({"Tiger: DodgeIfWanted", "SwishSound: Play", "Tiger: JumpAttackHit",
                         "DodgeSound: Play", "Tiger: PlaceAtOppositePosition"}));
    EXPECT_TRUE(arena().HeroReady);
}

struct PowerCase {
    const char* name;
    float power;
    float powerAfter;
    float incrementAfter;  // the rate right after the request
};

class StrikePower : public HeroDuel, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(StrikePower, AFullMeterIsSpentAndAnEarlyStrikeDrainsItForOneSecond) {
    const PowerCase c = GetParam();
    Build();
    hero().CurrentPower = c.power;
    hero().StartAttackJump();
    EXPECT_FLOAT_EQ(hero().LastAttackPower, c.power);
    EXPECT_FLOAT_EQ(hero().CurrentPower, c.powerAfter);
    EXPECT_FLOAT_EQ(hero().CurrentPowerIncrement, c.incrementAfter);
    // The strike's slow motion stretches it, but after a second of game time the normal rate is back.
    const double requested = world.Clock().time;
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= requested + 0.98; }));
    EXPECT_FLOAT_EQ(hero().CurrentPowerIncrement, c.incrementAfter);
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= requested + 1.02; }));
    EXPECT_FLOAT_EQ(hero().CurrentPowerIncrement, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Meter, StrikePower,
                         ::testing::Values(PowerCase{"Full", 1.0f, 0.0f, 1.0f},
                                           PowerCase{"AlmostFull", 0.99f, 0.99f, -2.5f},
                                           PowerCase{"Half", 0.5f, 0.5f, -2.5f}),
                         [](const ::testing::TestParamInfo<PowerCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HeroStrike, AStrikeBeforeTheHeroHasWalkedIsIgnoredEntirely) {
    Build(false, true);
    ASSERT_FALSE(arena().WalkTutorialDone);
    hero().StartAttackJump();
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_FLOAT_EQ(hero().CurrentPower, 1.0f);
    EXPECT_EQ(arena().HeroAttackCount, 0);
    EXPECT_FALSE(arena().AttackTutorialDone);
}

TEST_F(HeroStrike, AStalemateStillSpendsThePowerAndCountsTheAttempt) {
    Build();
    tiger().canStalemate = true;
    hero().StartAttackJump();
    EXPECT_EQ(hero().GetState(), "stalemate");
    EXPECT_FLOAT_EQ(hero().CurrentPower, 0.0f);
    EXPECT_EQ(arena().HeroAttackCount, 1);
    EXPECT_FALSE(journal().Has("Tiger: AttackIfWanted"));
}

TEST_F(HeroStrike, OnlyInEndlessModeIsTheTigerOfferedToPreemptAndThenTheHeroDoesNotStrike) {
    Build(true);
    tiger().attackIfWanted = true;
    // Requests until one falls in the 30 % offered to the tiger.
    int requests = 0;
    while (!journal().Has("Tiger: AttackIfWanted") && requests < 100) {
        hero().State = "idle";
        hero().StartAttackJump();
        ++requests;
    }
    ASSERT_TRUE(journal().Has("Tiger: AttackIfWanted"));
    EXPECT_EQ(hero().GetState(), "idle");
    EXPECT_EQ(arena().HeroAttackCount, requests);
}

TEST_F(HeroStrike, ANormalMatchNeverOffersTheStrikeToTheTiger) {
    Build();
    tiger().attackIfWanted = true;
    for (int i = 0; i < 40; ++i) {
        hero().State = "idle";
        hero().StartAttackJump();
    }
    EXPECT_FALSE(journal().Has("Tiger: AttackIfWanted"));
}

TEST_F(HeroStrike, TheGlowAndTheSpearEffectAreOnExactlyWhileTheMeterIsFull) {
    Build();
    runner.RunFrames(1);
    GameObject& glow = *hero().PowerUIGlow;
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(hero().SpearPowerParticle->ActiveSelf());
    hero().StartAttackJump();
    runner.RunFrames(1);
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FALSE(hero().SpearPowerParticle->ActiveSelf());
    // An empty meter refills in one second of game time.
    const double emptied = world.Clock().time;
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= emptied + 0.95; }));
    EXPECT_FALSE(glow.ActiveSelf());
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= emptied + 1.05; }));
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(hero().SpearPowerParticle->ActiveSelf());
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

using HeroMeter = HeroDuel;

TEST_F(HeroMeter, HidingSlidesTheMeterUpFromWhereverItIsAndShowingBringsItBackToRest) {
    Build();
    runner.RunSeconds(1.1);
    const Vec3 rest = hero().AttackMeterPos;
    ExpectNear(rest, {100.0f, 50.0f, 0.0f});
    GameObject& meter = *hero().AttackMeterContainer;
    hero().HideAttackMeter();
    runner.RunSeconds(1.1);
    ExpectNear(meter.GetTransform().localPosition, rest + Vec3{0.0f, 200.0f, 0.0f}, 1e-3f);
    hero().HideAttackMeter();
    runner.RunSeconds(1.1);
    ExpectNear(meter.GetTransform().localPosition, rest + Vec3{0.0f, 400.0f, 0.0f}, 1e-3f);
    hero().ShowAttackMeter();
    runner.RunSeconds(1.1);
    ExpectNear(meter.GetTransform().localPosition, rest, 1e-3f);
}

TEST_F(HeroMeter, ASceneWithoutASpearEffectShowsAndHidesOnlyTheGlow) {
    Build();
    hero().SpearPowerParticle = nullptr;
    hero().StartAttackJump();
    runner.RunFrames(1);
    EXPECT_FALSE(hero().PowerUIGlow->ActiveSelf());
    const double emptied = world.Clock().time;
    ASSERT_TRUE(runner.RunUntil([&] { return world.Clock().time >= emptied + 1.05; }));
    EXPECT_TRUE(hero().PowerUIGlow->ActiveSelf());
}

TEST_F(HeroMeter, SwitchingTheHeroOffPutsTheSpearsTrailOut) {
    Build();
    trail().Activate();
    runner.RunFrames(5);
    ASSERT_FALSE(trail().Points().empty());
    heroObject().SetActive(false);
    EXPECT_FALSE(trail().Emitting());
    EXPECT_TRUE(trail().Points().empty());
}

}  // namespace
}  // namespace kestrava::testing
