/*
 * Drives a tiger and a hero through simulated time and checks positions, triggers, journal lines
 * and readiness at chosen moments. Some tests leave the animator running, so that its states carry
 * the leap from crouch to landing to recovery. The others switch it off and send the tiger its
 * messages by hand, which isolates one operation and leaves triggers set for inspection. Delays
 * are checked from both sides: still nothing just before the moment, done just after it. A round
 * closes only when the arena has heard from both fighters, so TigerReady is checked apart from the
 * tiger's State.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "camera/Shoulder.h"
#include "common/TigerFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tiger/Tiger.h"

// The tiger's leap from the decision to the restart, its landing side and its four recoveries,
// and the spear hits it takes.
namespace kestrava::testing {
namespace {

class TigerLeap : public TigerDuel {
protected:
    void SetUp() override {
        SaveHeroLevel(3);
        Build();
    }
    // ChangeState hands back a routine that StartRoutine has to run. Tests use this to put the
    // tiger into a state without the events that normally lead there.
    void Enter(const std::string& state) { tiger().StartRoutine(tiger().ChangeState(state)); }
    // The hero idles; the tiger decides to leap on the next frame.
    void TigerDecidesToLeap() {
        HeroSays("idle");
        tiger().AttackFrequency = 1.0f;
        // The timer is short enough to run out within the single frame that follows.
        tiger().NextAIUpdateTimer = 0.001f;
        runner.RunFrames(1);
    }
    // Index of `line` in the journal, or -1.
    long At(const std::string& line) {
        const auto& lines = journal().lines;
        // A line written more than once is placed by its earliest entry, so tests clear the
        // journal before the action they measure.
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : found - lines.begin();
    }
    Vec3 TigerAt() const { return tiger().GetTransform().Position(); }
};

// The tolerance holds for each axis on its own, not for the distance. The expectations are not
// fatal, so one call can report up to three axes.
void ExpectNearVec(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// --- One leap, end to end ---

TEST_F(TigerLeap, OneLeapFromTheDecisionToTheRestartOfBothFighters) {
    TigerDecidesToLeap();
    EXPECT_EQ(tiger().State, "attacking");
    EXPECT_TRUE(anim().IsInState("Prepare"));
    // The crouch steps a unit towards the hero and warns it.
    ASSERT_GE(At("Hero: TigerPreparingAttack"), 0);
    runner.RunUntil([&] { return anim().IsInState("Leap"); });
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, 2.0f}, 0.02f, "a unit towards the hero");
    // Both lines are shown to be present before they are compared: a missing one would give -1 and
    // pass as the earlier.
    ASSERT_GE(At("Hero: TigerAttackStart"), 0);
    EXPECT_LT(At("Hero: TigerPreparingAttack"), At("Hero: TigerAttackStart"));

    // The leap ends a unit short of where the hero stood.
    runner.RunUntil([&] { return anim().IsInState("Landing"); });
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, -2.0f}, 0.02f, "a unit short of the hero");
    EXPECT_LT(At("HurtSound: Play"), At("AttackSound: Play"));
    // The hero ahead: it lands on its left and slides to the circle there (+x, facing -z).
    EXPECT_EQ(tiger().AttackDodgeDir, -1);
    EXPECT_EQ(anim().GetInteger("DodgeDirection"), -1);
    // The tiger lands at (0, 0, -2) facing -z, so its left is +x, and the circle of radius 3 is
    // met there at (3, 0, 0).
    ExpectNearVec(tiger().MoveTargetPos, {3.0f, 0.0f, 0.0f}, 1e-4f, "the slide's end");

    // Close to the hero: the stand-and-turn to the left, 1.5 s after landing, ready at once.
    runner.RunSeconds(1.4);
    EXPECT_FALSE(arena().TigerReady);
    runner.RunSeconds(0.2);
    EXPECT_TRUE(anim().IsInState("SATL"));
    EXPECT_TRUE(arena().TigerReady);
    EXPECT_EQ(tiger().State, "attacking") << "still attacking until the arena restarts it";

    // The slide ends on the point opposite the hero, facing it.
    runner.RunSeconds(1.0);
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, 3.0f}, 1e-3f, "opposite the hero");

    // The tiger has already reported ready, so the hero's report completes the pair and the arena
    // restarts them inside this call. No frame runs before the checks, which is why the timer
    // still holds its full 2 s.
    arena().HeroWaiting();
    EXPECT_EQ(tiger().State, "idle");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 2.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
}

// --- The four recoveries ---

struct RecoveryCase {
    const char* story;
    // Distances count from the landing point (0, 0, -2). The hero at (1.5, 0, -2.5) is about 1.58
    // away, which is close, while (4.5, 0, -2) is 4.5 away, just over √20 = 4.47, which is far.
    Vec3 heroAfterLeapStart;  // where the hero is when the tiger lands
    // 1 sends the tiger to its own right and -1 to its left. It goes away from a hero at its side:
    // facing -z its left is +x, so a hero at x = 1.5 gives 1.
    int attackDodgeDir;
    const char* recovery;   // the recovery's first state in the test graph
    bool endsOppositeHero;  // a jump-and-turn is set opposite the hero at the end
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the story instead of raw bytes.
void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.story; }

class TigerRecovery : public TigerLeap, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(TigerRecovery, ThePlaceOfTheHeroAtTheLandingChoosesTheRecovery) {
    const RecoveryCase c = GetParam();
    TigerDecidesToLeap();
    // The hero is moved only once the leap is under way, so the tiger still lands by the hero's
    // old place but chooses its recovery by the new one.
    runner.RunUntil([&] { return At("Hero: TigerAttackStart") >= 0; });
    PlaceHero(c.heroAfterLeapStart);
    runner.RunUntil([&] { return anim().IsInState(c.recovery); }, 300);
    ASSERT_TRUE(anim().IsInState(c.recovery)) << c.story;
    EXPECT_EQ(tiger().AttackDodgeDir, c.attackDodgeDir) << c.story;
    runner.RunUntil([&] { return arena().TigerReady; }, 300);
    ASSERT_TRUE(arena().TigerReady) << c.story;
    // A stand-and-turn reports ready while it is still sliding, so it needs this second to arrive.
    // A jump-and-turn is already in place when it reports.
    runner.RunSeconds(1.0);
    const Vec3 hero = c.heroAfterLeapStart;
    // The point on the far side of the centre, always 3 units out however far the hero is: for
    // (4.5, 0, -2), of length 4.92, it is about (-2.74, 0, 1.22).
    const Vec3 opposite = Normalize(Vec3::Zero() - hero) * 3.0f;
    if (c.endsOppositeHero) {
        ExpectNearVec(TigerAt(), opposite, 1e-4f, c.story);
        const Vec3 facing = tiger().GetTransform().Forward();
        ExpectNearVec(facing, Normalize(Vec3{hero.x - opposite.x, 0.0f, hero.z - opposite.z}), 1e-3f,
                      c.story);
    } else {
        ExpectNearVec(TigerAt(), opposite, 1e-3f, c.story);  // Q, reached by the slide
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tiger, TigerRecovery,
    ::testing::Values(
        RecoveryCase{"CloseAheadStandsAndTurnsLeft", {0.0f, 0.0f, -3.0f}, -1, "SATL", false},
        RecoveryCase{"CloseOnItsLeftStandsAndTurnsRight", {1.5f, 0.0f, -2.5f}, 1, "SATR", false},
        RecoveryCase{"FarOnItsLeftJumpsAndTurnsRight", {4.5f, 0.0f, -2.0f}, 1, "JATR1", true},
        RecoveryCase{"FarOnItsRightJumpsAndTurnsLeft", {-4.5f, 0.0f, -2.0f}, -1, "JATL1", true}),
    [](const ::testing::TestParamInfo<RecoveryCase>& param) { return param.param.story; });

// --- The landing side and the split at √20 ---

struct LandingCase {
    const char* story;
    Vec3 hero;  // the tiger stands at the origin facing +z
    int attackDodgeDir;
    // The tiger's right, (1, 0, 0), times attackDodgeDir.
    Vec3 turnTarget;
};

void PrintTo(const LandingCase& c, std::ostream* out) { *out << c.story; }

class TigerLandingSide : public TigerLeap, public ::testing::WithParamInterface<LandingCase> {};

// A hero straight ahead counts as a case for the left. Height matters too: 20 units to the left
// gives 1, but the same hero raised by 15 units gives -1.
TEST_P(TigerLandingSide, OnlyAHeroExactlyOnTheTigersLeftSendsItRight) {
    const LandingCase c = GetParam();
    anim().SetEnabled(false);
    Enter("attacking");
    tiger().GetTransform().SetPosition(Vec3::Zero());
    tiger().GetTransform().SetRotation(Quat::Identity());
    PlaceHero(c.hero);
    tigerObject().SendMessage("JumpAttack_Start");
    // The leap's own move lands a unit short of the hero; keep the tiger's heading for the test.
    tiger().GetTransform().SetRotation(Quat::Identity());
    // With the animator off no landing event arrives, so the side and the turn target checked
    // below come from what JumpAttack_Start set going, before any JumpAttack_End.
    runner.RunSeconds(0.52);
    EXPECT_EQ(tiger().AttackDodgeDir, c.attackDodgeDir) << c.story;
    ExpectNearVec(tiger().TurnTargetRotation, c.turnTarget, 1e-5f, c.story);
}

// Facing +z, the tiger's right is +x: a hero at -x is on its left.
INSTANTIATE_TEST_SUITE_P(
    Tiger, TigerLandingSide,
    ::testing::Values(LandingCase{"HeroOnTheLeftLandsRight", {-20.0f, 0.0f, 0.0f}, 1, {1.0f, 0.0f, 0.0f}},
                      LandingCase{"HeroOnTheRightLandsLeft", {20.0f, 0.0f, 0.0f}, -1, {-1.0f, 0.0f, 0.0f}},
                      LandingCase{"HeroAheadLandsLeft", {0.0f, 0.0f, 20.0f}, -1, {-1.0f, 0.0f, 0.0f}},
                      LandingCase{
                          "HeroLeftAndAboveTruncatesToLeft", {-20.0f, 15.0f, 0.0f}, -1, {-1.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<LandingCase>& param) { return param.param.story; });

TEST_F(TigerLeap, LandingFartherThanRootTwentyFromTheHeroJumpsAndTurnsCloserStandsAndTurns) {
    struct Case {
        float distance;
        const char* trigger;
        double after;
    };
    anim().SetEnabled(false);
    // The two distances straddle √20 = 4.472: 4.48 squared is 20.07 and 4.46 squared is 19.89. The
    // farther landing also waits longer, 2 s against 1.5 s.
    for (const Case c : {Case{4.48f, "JumpAndTurnRight", 2.0}, Case{4.46f, "StandAndTurnRight", 1.5}}) {
        // The first pass leaves the tiger attacking, so going through idle makes the second pass
        // enter the state afresh.
        Enter("idle");
        Enter("attacking");
        // Nothing consumes triggers while the animator is off, so one left by the first pass would
        // still be set in the second.
        anim().ResetTrigger("JumpAndTurnRight");
        anim().ResetTrigger("StandAndTurnRight");
        tiger().GetTransform().SetPosition({0.0f, 0.0f, 0.5f});
        PlaceHero({0.0f, 0.0f, 0.5f - c.distance});
        // The side and the turn target are what the leap would have left behind. JumpAttack_End
        // builds on them, so they have to be in place before the message.
        tiger().AttackDodgeDir = 1;
        tiger().TurnTargetRotation = {1.0f, 0.0f, 0.0f};
        tigerObject().SendMessage("JumpAttack_End");
        ExpectNearVec(tiger().MoveTargetPos, {3.0f, 0.0f, 0.0f}, 1e-5f, "slides to the circle on its side");
        runner.RunSeconds(c.after - 0.05);
        EXPECT_FALSE(anim().IsTriggerSet(c.trigger)) << c.distance;
        runner.RunSeconds(0.1);
        EXPECT_TRUE(anim().IsTriggerSet(c.trigger)) << c.distance;
        runner.RunSeconds(1.0);
    }
}

TEST_F(TigerLeap, ALandingAfterTheTigerWasHurtOrStartedAStalemateDoesNothing) {
    anim().SetEnabled(false);
    for (const char* state : {"cautious", "stalemate", "hurt"}) {
        Enter(state);
        // Cleared first, so that finding it true later could only mean that the landing had
        // started a slide.
        tiger().CanMoveToTarget = false;
        tigerObject().SendMessage("JumpAttack_End");
        // Longer than both recovery delays, 1.5 s and 2 s, so a late trigger would show as well.
        runner.RunSeconds(2.5);
        EXPECT_FALSE(tiger().CanMoveToTarget) << state;
        EXPECT_FALSE(anim().IsTriggerSet("StandAndTurnLeft")) << state;
        EXPECT_FALSE(anim().IsTriggerSet("JumpAndTurnLeft")) << state;
    }
}

// --- The crouch ---

class TigerCrouch : public TigerDuel, public ::testing::WithParamInterface<bool> {};

TEST_P(TigerCrouch, StepsAUnitTowardsTheHeroWarnsItAndCutsToTheShoulderOnlyInEndlessMode) {
    const bool endless = GetParam();
    SaveHeroLevel(3);
    Build(endless);
    anim().SetEnabled(false);
    tiger().StartRoutine(tiger().ChangeState("attacking"));
    // From the tiger at (0, 0, 3) the hero is now straight along +x, so a step of one unit ends at
    // (1, 0, 3).
    PlaceHero({3.0f, 0.0f, 3.0f});  // to the tiger's side
    Component& follow = *CameraManager::instance->IdleCameraShoulderScript;
    // Switched off beforehand, so that finding it enabled afterwards can only be the work of the
    // crouch.
    follow.SetEnabled(false);
    journal().Clear();
    tiger().PrepareAttack_Start();
    EXPECT_EQ(tiger().MoveTargetPos, (Vec3{1.0f, 0.0f, 3.0f}));
    EXPECT_FLOAT_EQ(tiger().TimeToMove, 0.9f);
    EXPECT_EQ(tiger().RotateTargetQuat, Quat::LookRotation({1.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(tiger().TimeToRotate, 0.5f);
    EXPECT_EQ(journal().lines, std::vector<std::string>{"Hero: TigerPreparingAttack"});
    EXPECT_EQ(follow.IsEnabled(), endless);
}

INSTANTIATE_TEST_SUITE_P(Tiger, TigerCrouch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Endless" : "Normal";
                         });

// --- Spear hits ---

TEST_F(TigerLeap, ASpearHitOnATigerThatIsNotCautiousChangesNothingAndPlaysNoSound) {
    anim().SetEnabled(false);
    for (const char* state : {"dodging", "attacking", "walking", "idle"}) {
        Enter(state);
        // Entering a state may write to the journal, so it is cleared after the change and before
        // the hits.
        journal().Clear();
        tigerObject().SendMessage("StabHit");
        tigerObject().SendMessage("JumpAttackHit");
        EXPECT_EQ(tiger().State, state);
        EXPECT_TRUE(journal().lines.empty()) << state;
        EXPECT_EQ(arena().TigerHealth, 100);
    }
}

TEST_F(TigerLeap, AJumpAttackHitWoundsInPlaceReportsReadyAfterTwoSecondsAndHidesTheSplashTwoLater) {
    tiger().BloodEnabled = true;
    // The hero's attack is what opens the tiger to the spear: the same messages do nothing while
    // it is dodging, attacking, walking or idle.
    HeroSays("attacking");
    anim().SetEnabled(false);
    const Vec3 before = TigerAt();
    journal().Clear();
    tigerObject().SendMessage("JumpAttackHit");
    EXPECT_EQ(tiger().State, "hurt");
    // The journal was cleared just before the message, so the first two entries belong to the hit.
    EXPECT_EQ(journal().lines[0], "HitSound: Play");
    EXPECT_EQ(journal().lines[1], "HurtSound: Play");
    EXPECT_EQ(arena().TigerHealth, 100 - arena().TigerDamage);
    EXPECT_EQ(anim().GetInteger("HurtType"), 1);
    EXPECT_TRUE(anim().IsTriggerSet("Hurt"));
    EXPECT_TRUE(tiger().SplashObject->ActiveSelf());
    EXPECT_TRUE(tiger().LastAttackHurted);
    // The checks fall at 1.95 s, 2.05 s and 4.05 s after the hit.
    runner.RunSeconds(1.95);
    EXPECT_FALSE(arena().TigerReady);
    runner.RunSeconds(0.1);
    EXPECT_TRUE(arena().TigerReady);
    EXPECT_TRUE(tiger().SplashObject->ActiveSelf());
    runner.RunSeconds(2.0);
    EXPECT_FALSE(tiger().SplashObject->ActiveSelf());
    // Compared exactly, because a jump attack's wound must not move the tiger at all, unlike a
    // stab's.
    EXPECT_EQ(TigerAt(), before);
}

TEST_F(TigerLeap, AStabHitSendsTheTigerAcrossTheArenaAwayFromTheHero) {
    HeroSays("attacking");
    anim().SetEnabled(false);
    PlaceHero({3.0f, 0.0f, 0.0f});
    tigerObject().SendMessage("StabHit");
    EXPECT_EQ(anim().GetInteger("HurtType"), 0);
    runner.RunSeconds(1.1);
    // The circle's tangent at the tiger, (0, 0, 3) x up = (-1, 0, 0), points away from the hero at
    // +x: the retreat side is +1.
    EXPECT_EQ(tiger().DodgeDirection, 1);
    EXPECT_EQ(anim().GetInteger("DodgeDirection"), 1);
    // The difference is (-3, 0, -3), the straight line from the tiger to its goal and not the
    // tangent used to pick the side.
    ExpectNearVec(tiger().TurnTargetRotation, Vec3{-3.0f, 0.0f, 0.0f} - Vec3{0.0f, 0.0f, 3.0f}, 1e-4f,
                  "turns towards the point opposite the hero");
    EXPECT_FALSE(arena().TigerReady);
    // 1.45 s after the hit: readiness comes between 1.1 s and here, while the move itself is only
    // checked a second later.
    runner.RunSeconds(0.35);
    EXPECT_TRUE(arena().TigerReady);
    runner.RunSeconds(1.0);
    ExpectNearVec(TigerAt(), {-3.0f, 0.0f, 0.0f}, 1e-4f, "opposite the hero");
}

TEST_F(TigerLeap, AFatalHitEntersDieFirstAndLeavesBothTriggersSet) {
    // Health equal to one hit's damage makes the next wound the fatal one.
    arena().TigerHealth = arena().TigerDamage;
    HeroSays("attacking");
    anim().SetEnabled(false);
    journal().Clear();
    tigerObject().SendMessage("StabHit");
    EXPECT_EQ(tiger().State, "die");
    ASSERT_GE(At("Hero: TigerStateChanged(hurt)"), 0);
    // The hurt state is announced before the death that follows from it, and the tiger must end in
    // die, not fall back to hurt.
    EXPECT_LT(At("Hero: TigerStateChanged(hurt)"), At("Hero: TigerStateChanged(die)"));
    EXPECT_TRUE(anim().IsTriggerSet("Die"));
    EXPECT_TRUE(anim().IsTriggerSet("Hurt"));
    EXPECT_EQ(anim().GetInteger("HurtType"), 0);
    // The stab's retreat stops at its check for death: no move, no readiness.
    runner.RunSeconds(2.0);
    EXPECT_FALSE(tiger().CanMoveToTarget);
    EXPECT_FALSE(Log::Contains("Tiger reset"));
    EXPECT_FALSE(arena().TigerReady);
}

TEST_F(TigerLeap, AFatalJumpAttackHitReportsNoReadinessAtItsReset) {
    arena().TigerHealth = arena().TigerDamage;
    HeroSays("attacking");
    anim().SetEnabled(false);
    tigerObject().SendMessage("JumpAttackHit");
    EXPECT_EQ(tiger().State, "die");
    EXPECT_TRUE(anim().IsTriggerSet("Die"));
    EXPECT_TRUE(anim().IsTriggerSet("Hurt"));
    runner.RunSeconds(2.1);
    // Unlike the stab's retreat, this reset does run and log its line, but it must not report a
    // dead tiger as ready.
    EXPECT_TRUE(Log::Contains("Tiger reset"));
    EXPECT_FALSE(arena().TigerReady);
}

}  // namespace
}  // namespace kestrava::testing
