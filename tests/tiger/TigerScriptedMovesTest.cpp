/*
 * Plays each recovery by sending its stage messages in order and checks where the tiger is put,
 * where it is told to go and where it ends. The number sent with a stage is its duration in
 * seconds, and the tests run slightly longer so that the move has finished. A jump-and-turn has
 * three stages and reports ready only after the last, while a stand-and-turn has one and reports
 * at its start. The animator stays off throughout, so no event of its graph interferes and the
 * triggers remain set until they are reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "arena/Arena.h"
#include "common/TigerFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tiger/ScriptedAnimation.h"
#include "tiger/Tiger.h"

// The recoveries after a leap, stage by stage, and the development piece that plays one alone.
// The hero stands at (0, 0, -3): n = (0, 0, -1), s = n x up = (1, 0, 0), Q = (0, 0, 3).
namespace kestrava::testing {
namespace {

void ExpectNearVec(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class TigerRecoveryStages : public TigerDuel {
protected:
    void SetUp() override {
        SaveHeroLevel(3);
        Build();
        anim().SetEnabled(false);  // the stages are called by hand here
        tiger().StartRoutine(tiger().ChangeState("attacking"));
    }
    Vec3 TigerAt() const { return tiger().GetTransform().Position(); }
};

struct JumpAndTurnCase {
    const char* story;
    bool right;
    // Moves P but not Q: with the tiger's centre at (1, 0, 0) the right-hand P becomes (-2, 0, 0),
    // while Q stays at (0, 0, 3).
    Vec3 tigerCentre;  // the tiger's own ArenaCenter
    // The tiger's centre minus 3s for a right turn and plus 3s for a left one, since a tiger
    // facing the hero along -z has its right at -x.
    Vec3 p;            // the point 3 units beside it
    Vec3 stage3Target;
};

void PrintTo(const JumpAndTurnCase& c, std::ostream* out) { *out << c.story; }

class JumpAndTurn : public TigerRecoveryStages, public ::testing::WithParamInterface<JumpAndTurnCase> {};

// For the right turn P = (-3, 0, 0) and v = (0.71, 0, 0.71). The tiger starts at P - 2v = (-4.41,
// 0, -1.41), passes P + 3v = (-0.88, 0, 2.12) and P + 4v = (-0.17, 0, 2.83), and ends on Q, which
// lies 4.24 along v. The left turn mirrors this but goes on to P + 5v = (-0.54, 0, 3.54), past Q.
TEST_P(JumpAndTurn, RunsFromBehindAPointBesideTheCentreTowardsTheFarSideAndEndsOppositeTheHero) {
    const JumpAndTurnCase c = GetParam();
    const Vec3 q{0.0f, 0.0f, 3.0f};
    // Set before the first stage, which works out P from it.
    tiger().ArenaCenter = c.tigerCentre;
    const Vec3 v = Normalize(q - c.p);

    tigerObject().SendMessage(c.right ? "ScriptedLATR_S1_Start" : "ScriptedLATL_S1_Start", 0.4f);
    ExpectNearVec(TigerAt(), c.p - v * 2.0f, 1e-5f, "2 units behind P");
    ExpectNearVec(tiger().GetTransform().Forward(), v, 1e-5f, "heading for Q");
    ExpectNearVec(tiger().MoveTargetPosition, c.p + v * 3.0f, 1e-5f, "3 units past P");
    ExpectNearVec(tiger().TurnTargetRotation, {0.0f, 0.0f, -1.0f}, 1e-5f, "the turn faces n");
    runner.RunSeconds(0.45);
    ExpectNearVec(TigerAt(), c.p + v * 3.0f, 1e-5f, "end of stage 1");

    tigerObject().SendMessage(c.right ? "ScriptedLATR_S2_Start" : "ScriptedLATL_S2_Start", 0.4f);
    ExpectNearVec(tiger().MoveTargetPosition, c.p + v * 4.0f, 1e-5f, "a unit further");
    runner.RunSeconds(0.45);

    tigerObject().SendMessage(c.right ? "ScriptedLATR_S3_Start" : "ScriptedLATL_S3_Start", 0.4f);
    ExpectNearVec(tiger().MoveTargetPosition, c.stage3Target, 1e-5f, "stage 3");
    runner.RunSeconds(0.45);
    ExpectNearVec(TigerAt(), c.stage3Target, 1e-5f, "end of stage 3");
    EXPECT_FALSE(arena().TigerReady);

    // time + 1 s after stage 3 began: set exactly opposite the hero and ready.
    runner.RunSeconds(1.0);
    // For the left turn this is a jump of about 0.76 units back from the end of stage 3; the right
    // turn is already there.
    ExpectNearVec(TigerAt(), q, 1e-5f, "opposite the hero");
    ExpectNearVec(tiger().GetTransform().Forward(), {0.0f, 0.0f, -1.0f}, 1e-5f, "facing the hero");
    EXPECT_TRUE(arena().TigerReady);
}

INSTANTIATE_TEST_SUITE_P(
    Tiger, JumpAndTurn,
    ::testing::Values(
        JumpAndTurnCase{
            "RightEndsItsThirdStageAtQ", true, Vec3::Zero(), {-3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}},
        JumpAndTurnCase{"LeftEndsItsThirdStageAUnitFurtherAlong",
                        false,
                        Vec3::Zero(),
                        {3.0f, 0.0f, 0.0f},
                        Vec3{3.0f, 0.0f, 0.0f} + Normalize(Vec3{-3.0f, 0.0f, 3.0f}) * 5.0f},
        JumpAndTurnCase{"ATigerCentreOffTheArenasShiftsOnlyTheStartingPoint",
                        true,
                        {1.0f, 0.0f, 0.0f},
                        {-2.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 3.0f}}),
    [](const ::testing::TestParamInfo<JumpAndTurnCase>& param) { return param.param.story; });

TEST_F(TigerRecoveryStages, StandAndTurnStartsOneUnitBesideQFacingItAndIsReadyAtOnce) {
    struct Case {
        const char* operation;
        Vec3 start;
        Vec3 facing;
    };
    // The starts are Q + s for the left turn and Q - s for the right one. Each faces back along s
    // towards Q, so the quarter turn to n happens during the slide.
    for (const Case c : {Case{"ScriptedSATL_S1_Start", {1.0f, 0.0f, 3.0f}, {-1.0f, 0.0f, 0.0f}},
                         Case{"ScriptedSATR_S1_Start", {-1.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f}}}) {
        // The first pass leaves the flag set, so it is cleared to show that the second operation
        // sets it itself.
        arena().TigerReady = false;
        tigerObject().SendMessage(c.operation, 0.5f);
        ExpectNearVec(TigerAt(), c.start, 1e-5f, c.operation);
        ExpectNearVec(tiger().GetTransform().Forward(), c.facing, 1e-5f, c.operation);
        ExpectNearVec(tiger().TurnTargetRotation, {0.0f, 0.0f, -1.0f}, 1e-5f, c.operation);
        EXPECT_TRUE(arena().TigerReady) << c.operation;
        runner.RunSeconds(0.55);
        ExpectNearVec(TigerAt(), {0.0f, 0.0f, 3.0f}, 1e-5f, c.operation);
    }
}

TEST_F(TigerRecoveryStages, ARestartArrivingWhileTheStandAndTurnSlidesDoesNotStopTheSlide) {
    // With the hero already waiting, the tiger's own report completes the pair, so the restart
    // happens inside the next message, before the slide has moved at all.
    arena().HeroWaiting();  // the hero is ready first
    tigerObject().SendMessage("ScriptedSATL_S1_Start", 0.5f);
    EXPECT_EQ(tiger().State, "idle") << "the arena restarted both fighters at once";
    // The change to idle must leave the pending move alone, or the tiger would stay a unit beside
    // Q.
    EXPECT_TRUE(tiger().CanMoveToTarget);
    runner.RunSeconds(0.55);
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, 3.0f}, 1e-5f, "the slide went on to Q");
}

TEST_F(TigerRecoveryStages, TheFourRecoveryOperationsSetTheirTriggers) {
    struct Case {
        // Pointers to members, because these operations are called directly on the tiger and not
        // sent by name.
        void (Tiger::*operation)();
        const char* trigger;
    };
    for (const Case c : {Case{&Tiger::ScriptedJumpAndTurnRight, "JumpAndTurnRight"},
                         Case{&Tiger::ScriptedJumpAndTurnLeft, "JumpAndTurnLeft"},
                         Case{&Tiger::ScriptedStandAndTurnRight, "StandAndTurnRight"},
                         Case{&Tiger::ScriptedStandAndTurnLeft, "StandAndTurnLeft"}}) {
        (tiger().*c.operation)();
        EXPECT_TRUE(anim().IsTriggerSet(c.trigger)) << c.trigger;
        anim().ResetTrigger(c.trigger);
    }
}

// --- The development piece ---

TEST_F(TigerRecoveryStages,
       TheScriptedAnimationPlaysTheRightRecoveryAloneAndResetsItsObjectFiveSecondsLater) {
    // It sits on the tiger's own object, so a message sent there reaches both components, and so
    // does the reset it sends later.
    auto& scripted = tigerObject().AddComponent<ScriptedAnimation>();
    // The references to the hero and the animator are filled in by the time one frame has run, so
    // the message has to wait for it.
    runner.RunFrames(1);
    EXPECT_EQ(scripted.HT, &heroObject());
    EXPECT_EQ(scripted.Anim, &anim());
    tigerObject().SendMessage("JumpAndTurnRight");
    // The tiger is put on P itself here, not 2 units behind it as in the first stage of the
    // jump-and-turn.
    ExpectNearVec(TigerAt(), {-3.0f, 0.0f, 0.0f}, 1e-5f, "3 units to the side");
    ExpectNearVec(tiger().GetTransform().Forward(), Normalize(Vec3{3.0f, 0.0f, 3.0f}), 1e-5f,
                  "heading for Q");
    EXPECT_TRUE(anim().IsTriggerSet("JumpAndTurnRight"));
    // 4.9 s and then 5.1 s after the message, on either side of the 5 s delay.
    runner.RunSeconds(4.9);
    EXPECT_FALSE(arena().TigerReady);
    runner.RunSeconds(0.2);
    EXPECT_TRUE(arena().TigerReady) << "its object's Reset is the tiger's";
}

}  // namespace
}  // namespace kestrava::testing
