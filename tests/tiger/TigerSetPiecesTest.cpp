#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "common/TigerFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "save/Common.h"
#include "tiger/Tiger.h"

// The tiger's side of the set pieces: the stalemate won and lost, its death and retreat, its
// victory, and the two ways it is put back in place.
namespace kestrava::testing {
namespace {

void ExpectNearVec(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class TigerSetPiece : public TigerDuel {
protected:
    void Enter(const std::string& state) { tiger().StartRoutine(tiger().ChangeState(state)); }
    Vec3 TigerAt() const { return tiger().GetTransform().Position(); }
    GameObject& Flash() const { return *CameraManager::instance->StalemateFlash; }
    // The hero's stalemate begins, from 2 units to the side: the tiger walks in from beyond the centre.
    void StartStalemate() {
        PlaceHero({2.0f, 0.0f, 0.0f});
        HeroSays("stalemate");
        tigerObject().SendMessage("SwitchToStalemate");
        runner.RunFrames(1);
    }
};

// --- The stalemate ---

TEST_F(TigerSetPiece, TheStalemateWalksTheTigerInFromThreeUnitsBeyondTheCentre) {
    SaveHeroLevel(3);
    Build();
    StartStalemate();
    EXPECT_EQ(tiger().State, "stalemate");
    EXPECT_TRUE(std::isinf(tiger().NextAIUpdateTimer));
    EXPECT_TRUE(anim().IsInState("Stalemate"));
    // Placed at (-3, 0, 0), facing the hero, moving to the centre over the state's 0.5 s.
    EXPECT_NEAR(tiger().StartPos.x, -3.0f, 1e-5f);
    ExpectNearVec(tiger().GetTransform().Forward(), {1.0f, 0.0f, 0.0f}, 1e-5f, "faces the hero");
    runner.RunSeconds(0.6);
    ExpectNearVec(TigerAt(), Vec3::Zero(), 1e-5f, "at the centre");
}

TEST_F(TigerSetPiece, AStalemateWonHidesTheHeroThenTheHeroTakesItsLossAndTheTigerIsReadyTwoSecondsLater) {
    SaveHeroLevel(3);
    Build();
    StartStalemate();
    runner.RunSeconds(1.0);
    journal().Clear();
    tigerObject().SendMessage("StalemateWon");
    EXPECT_FALSE(heroObject().ActiveSelf());
    EXPECT_TRUE(journal().Has("MultiAttackSound: Play"));
    runner.RunUntil([&] { return heroObject().ActiveSelf(); }, 600);
    // The win has played out: the hero is back and told, the tiger at its starting point.
    EXPECT_TRUE(journal().Has("Hero: StalemateLost"));
    ExpectNearVec(TigerAt(), arena().TigerStartingPos, 1e-5f, "at its starting point");
    ExpectNearVec(tiger().GetTransform().Forward(), {0.0f, 0.0f, -1.0f}, 1e-5f, "facing the centre");
    runner.RunSeconds(1.9);
    EXPECT_FALSE(arena().TigerReady);
    runner.RunSeconds(0.2);
    EXPECT_TRUE(arena().TigerReady);
    EXPECT_EQ(tiger().State, "stalemate") << "until the arena restarts it";
}

TEST_F(TigerSetPiece, AStalemateLostBacksTheTigerOffWalksItToTheCircleAndTurnsItToTheHero) {
    SaveHeroLevel(3);
    Build();
    StartStalemate();
    runner.RunSeconds(1.0);
    arena().TigerHealth = 58;  // the hero has dealt its wounds already
    journal().Clear();
    tigerObject().SendMessage("StalemateLost");
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"MultiHitSound: Play", "RoarSound: Play"}));
    runner.RunUntil([&] { return anim().IsInState("StalemateHurt"); }, 60);
    ExpectNearVec(tiger().GetTransform().Forward(), {1.0f, 0.0f, 0.0f}, 1e-4f, "faces the hero");
    EXPECT_EQ(tiger().State, "stalemate") << "the wounds were not fatal";

    Flash().SetActive(false);
    runner.RunUntil([&] { return anim().IsInState("StalemateBack"); }, 120);
    EXPECT_TRUE(Flash().ActiveSelf());
    // 1.5 units from the starting point towards the centre, less the world's x axis, side-on.
    ExpectNearVec(tiger().StartPos, {-1.0f, 0.0f, 1.5f}, 1e-4f, "where the backing starts");
    runner.RunSeconds(0.55);
    ExpectNearVec(TigerAt(), arena().TigerStartingPos, 1e-4f, "backed off to its starting point");

    // At the end of the backing: to the circle ahead of it, then a turn to the hero and readiness.
    runner.RunUntil([&] { return anim().IsInState("StalemateEnd"); }, 120);
    EXPECT_NEAR(Length(tiger().MoveTargetPos), 3.0f, 1e-4f);
    EXPECT_FALSE(arena().TigerReady);
    runner.RunSeconds(0.55);
    EXPECT_TRUE(arena().TigerReady);
}

TEST_F(TigerSetPiece, AStalemateLostWithFatalDamageDiesAtTheHealthCheckAndTheBackingOnlyFlashes) {
    SaveHeroLevel(3);
    Build();
    StartStalemate();
    runner.RunSeconds(1.0);
    // The hero's side deals the wounds while the tiger is hidden: its "Die" is not delivered.
    tigerObject().SetActive(false);
    arena().TigerHealth = arena().TigerDamage;
    arena().TigerHurt();
    tigerObject().SetActive(true);
    EXPECT_EQ(tiger().State, "stalemate");

    tigerObject().SendMessage("StalemateLost");
    runner.RunUntil([&] { return anim().IsInState("StalemateHurt"); }, 60);
    EXPECT_EQ(tiger().State, "die") << "delivered by the check in StalemateHurt_Start";
    EXPECT_TRUE(anim().IsTriggerSet("Die"));

    const Vec3 before = TigerAt();
    Flash().SetActive(false);
    runner.RunUntil([&] { return anim().IsInState("StalemateBack"); }, 120);
    EXPECT_TRUE(Flash().ActiveSelf());
    EXPECT_EQ(TigerAt(), before) << "left where it is";
    EXPECT_FALSE(tiger().CanMoveToTarget);

    // Then the death plays.
    runner.RunUntil([&] { return anim().IsInState("Die"); }, 120);
    ExpectNearVec(tiger().StartPos, arena().TigerStartingPos, 1e-5f, "set at its starting point");
}

// --- Death and victory ---

TEST_F(TigerSetPiece, DeathSetsTheTigerSideOnAtItsStartThenItRunsOutAndTheHeroCelebrates) {
    SaveHeroLevel(3);
    Build();
    PlaceHero({1.0f, 0.0f, 0.0f});
    journal().Clear();
    tigerObject().SendMessage("Die");
    EXPECT_EQ(tiger().State, "die");
    EXPECT_TRUE(journal().Has("Hero: TigerStateChanged(die)"));
    runner.RunFrames(1);
    ASSERT_TRUE(anim().IsInState("Die"));
    EXPECT_TRUE(journal().Has("RoarSound: Play"));
    EXPECT_FALSE(heroObject().ActiveSelf());
    ExpectNearVec(heroObject().GetTransform().Position(), arena().HeroStartingPos, 1e-5f,
                  "hero at its start");
    EXPECT_TRUE(tiger().BusyOverTime);
    // Side-on: the centre (-z from the tiger) turned 90 degrees clockwise is -x; its right is
    // then +z, so one back and one to the right is (1, 0, 1) from the start.
    ExpectNearVec(tiger().StartRot * Vec3::Forward(), {-1.0f, 0.0f, 0.0f}, 1e-5f, "side-on to the centre");
    ExpectNearVec(tiger().MoveTargetPos, {1.0f, 0.0f, 4.0f}, 1e-5f, "one back and one to the right");

    // A late request for a move is refused while it is busy.
    const Vec3 target = tiger().MoveTargetPos;
    tiger().StartMoveToTarget({9.0f, 0.0f, 9.0f}, 0.0f, 1.0f);
    tiger().StartRotateToTarget({1.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
    EXPECT_EQ(tiger().MoveTargetPos, target);

    runner.RunUntil([&] { return anim().IsInState("Dead"); }, 120);
    const Vec3 start = TigerAt();
    const Vec3 out = start + Normalize(start) * 5.0f;
    runner.RunSeconds(0.12);
    ExpectNearVec(tiger().MoveTargetPos, out, 1e-4f, "runs 5 units out of the arena");
    EXPECT_TRUE(tiger().BusyOverTime);
    runner.RunSeconds(0.3);
    EXPECT_TRUE(heroObject().ActiveSelf());
    EXPECT_TRUE(journal().Has("Hero: ShowVictory"));
    EXPECT_FALSE(tigerObject().ActiveSelf());
    tigerObject().SendMessage("RestartAI");  // not delivered, and a dead tiger would ignore it anyway
    EXPECT_EQ(tiger().State, "die");
}

TEST_F(TigerSetPiece, TheTigersVictoryStandsItAUnitInFromItsStartAndEndsTheMatch) {
    SaveHeroLevel(3);
    Build();
    journal().Clear();
    tigerObject().SendMessage("ShowVictory");
    EXPECT_EQ(tiger().State, "won");
    EXPECT_TRUE(journal().Has("RoarSound: Play"));
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, 2.0f}, 1e-5f, "a unit in from its start, towards the centre");
    EXPECT_TRUE(anim().IsTriggerSet("Victory"));
    tigerObject().SendMessage("RestartAI");
    EXPECT_EQ(tiger().State, "won");
    runner.RunSeconds(5.1);
    EXPECT_TRUE(Common::ComingFromGame) << "the game-over presentation went on to the results";
}

// --- Repositioning ---

TEST_F(TigerSetPiece, EndlessModeForceResetStopsTheGameOverStartedOnTheTigerAndStartsOver) {
    SaveHeroLevel(3);
    Build(true);
    tigerObject().SendMessage("ShowVictory");
    runner.RunSeconds(1.0);
    PlaceHero({0.0f, 0.0f, 2.0f});
    tigerObject().SendMessage("EndlessModeForceReset");
    EXPECT_EQ(tiger().State, "idle");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 5.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    EXPECT_TRUE(anim().IsTriggerSet("ForceReset"));
    ExpectNearVec(TigerAt(), {0.0f, 0.0f, -3.0f}, 1e-5f, "opposite the hero");
    runner.RunSeconds(6.0);
    EXPECT_FALSE(Common::ComingFromGame) << "the game-over routine was stopped with the tiger's";
}

TEST_F(TigerSetPiece, EndlessModeForceResetOfAnIdleTigerAnnouncesNothingButStillPlacesIt) {
    SaveHeroLevel(3);
    Build(true);
    anim().SetEnabled(false);
    PlaceHero({3.0f, 0.0f, 0.0f});
    journal().Clear();
    tigerObject().SendMessage("EndlessModeForceReset");
    EXPECT_FALSE(journal().Has("Hero: TigerStateChanged(idle)"));
    EXPECT_TRUE(anim().IsTriggerSet("ForceReset"));
    ExpectNearVec(TigerAt(), {-3.0f, 0.0f, 0.0f}, 1e-5f, "opposite the hero");
}

TEST_F(TigerSetPiece, PlaceAtOppositePositionIsAlwaysThreeUnitsFromTheCentreFacingTheHero) {
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    arena().Radius = 7.0f;  // whatever the arena's size
    for (const Vec3 hero : {Vec3{0.0f, 0.0f, -3.0f}, Vec3{10.0f, 0.0f, 0.0f}, Vec3{-0.5f, 0.0f, 0.5f}}) {
        PlaceHero(hero);
        tiger().StartMoveToTarget({5.0f, 0.0f, 5.0f}, 0.0f, 1.0f);
        tigerObject().SendMessage("PlaceAtOppositePosition");
        EXPECT_FALSE(tiger().CanMoveToTarget);
        EXPECT_NEAR(Length(TigerAt()), 3.0f, 1e-5f);
        EXPECT_NEAR(Dot(Normalize(TigerAt()), Normalize(hero)), -1.0f, 1e-5f);
        EXPECT_NEAR(Dot(tiger().GetTransform().Forward(), Normalize(hero)), 1.0f, 1e-5f);
    }
}

TEST_F(TigerSetPiece, TheRoarPlacesBothFightersAndGivesBackTheControlsTwoSecondsLater) {
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    PlaceHero({3.0f, 0.0f, 0.0f});
    journal().Clear();
    tigerObject().SendMessage("Roar");
    EXPECT_TRUE(anim().IsTriggerSet("IdleRoar"));
    ExpectNearVec(TigerAt(), {-3.0f, 0.0f, 0.0f}, 1e-5f, "opposite the hero");
    runner.RunSeconds(0.1);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"HurtSound: Play", "Hero: DisableMovementControls",
                                                         "Hero: PlaceAtOppositePosition"}));
    EXPECT_TRUE(Flash().ActiveSelf());
    runner.RunSeconds(2.0);
    EXPECT_TRUE(journal().Has("Hero: EnableMovementControls"));
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    EXPECT_LE(tiger().NextAIUpdateTimer, 1.0f);
}

}  // namespace
}  // namespace kestrava::testing
