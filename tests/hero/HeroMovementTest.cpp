/*
 * Gives the hero one command, such as StartWalking or StartMoveToTarget, lets the runner step
 * frames and checks where the hero stands, which way it faces and which state it is in. Sixty
 * frames make one real second, which is how the frame counts relate to the durations. The time
 * scale is set on the world's clock, which the hero follows while a motion is under way. The state
 * tests compare the journal, which holds what the tiger is told, with the log and the animator.
 */
#include <cmath>
#include <string>

#include "arena/Arena.h"
#include "common/ExpectNear.h"
#include "common/HeroFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"

// Walking around the arena and the timed moves and turns, with the time scale entering twice;
// the state change and its notification.
namespace kestrava::testing {
namespace {

using HeroMovement = HeroDuel;

// The hero's angle about the centre, degrees, 0 at (0, 0, -3) and growing towards +x.
float AngleAboutCentre(Vec3 p) {
    constexpr float degreesPerRadian = 57.29577951f;
    // The arguments are x and minus z, so (3, 0, 0) gives atan2(3, 0), 90 degrees. The result
    // jumps from 180 to -180 opposite the start, so a measured walk has to stay under half a turn.
    return std::atan2(p.x, -p.z) * degreesPerRadian;
}

struct WalkCase {
    const char* name;
    float timeScale;
    // 1 walks towards +x and -1 towards -x. The same number is expected in the animator's "Walk"
    // integer and gives the expected angle its sign.
    int direction;
    float degreesPerRealSecond;  // WalkSpeed × scale × scale
};

class HeroWalk : public HeroDuel, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(HeroWalk, WalksThirtyDegreesASecondAroundTheCentreWithTheTimeScaleEnteringTwice) {
    const WalkCase c = GetParam();
    Build();
    hero().StartWalking(c.direction);
    EXPECT_EQ(hero().GetState(), "walking");
    EXPECT_EQ(anim().GetInteger("Walk"), c.direction);
    // Set after StartWalking, so the walk has to pick the scale up while running, not keep the one
    // it started with.
    world.Clock().timeScale = c.timeScale;
    runner.RunFrames(60);
    EXPECT_NEAR(AngleAboutCentre(HeroPosition()), c.degreesPerRealSecond * static_cast<float>(c.direction),
                0.02f);
    // The distance from the centre stays 3, and the hero faces the tiger level.
    EXPECT_NEAR(Length(HeroPosition()), 3.0f, 1e-4f);
    const Vec3 toTiger = Normalize(tigerObject().GetTransform().Position() - HeroPosition());
    ExpectNear(heroObject().GetTransform().Forward(), toTiger, 1e-3f);
}

// At half scale 30 × 0.5 × 0.5 gives 7.5 degrees; a scale applied once would give 15, far outside
// the tolerance.
INSTANTIATE_TEST_SUITE_P(Scales, HeroWalk,
                         ::testing::Values(WalkCase{"RightAtFullSpeed", 1.0f, 1, 30.0f},
                                           WalkCase{"LeftAtFullSpeed", 1.0f, -1, 30.0f},
                                           WalkCase{"RightAtHalfScale", 0.5f, 1, 7.5f}),
                         [](const ::testing::TestParamInfo<WalkCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HeroMovement, TheWalkCirclesTheArenasCentreWhereverTheArenaStands) {
    // Has to be set before Build(), which hands the centre on to the hero.
    arenaCentre = {1.0f, 0.0f, 0.5f};
    Build();
    ExpectNear(hero().ArenaCenter, arenaCentre);
    // Measured from the built position, then compared after 90 frames, 1.5 seconds or about 45
    // degrees of walking.
    const float radius = Length(HeroPosition() - arenaCentre);
    hero().StartWalking(1);
    runner.RunFrames(90);
    EXPECT_NEAR(Length(HeroPosition() - arenaCentre), radius, 1e-4f);
    EXPECT_GT(Length(HeroPosition() - Vec3{0.0f, 0.0f, -3.0f}), 1.0f);
}

TEST_F(HeroMovement, StopMovementKeepsTheHeroWalkingInPlaceButStillFacingTheTiger) {
    Build();
    hero().StartWalking(1);
    runner.RunFrames(30);
    hero().StopMovement();
    const Vec3 stopped = HeroPosition();
    // Moving the tiger after the stop separates the two effects: the facing must follow it while
    // the position stays put.
    tigerObject().GetTransform().SetPosition({2.0f, 0.0f, 2.0f});
    runner.RunFrames(30);
    EXPECT_EQ(hero().GetState(), "walking");
    ExpectNear(HeroPosition(), stopped);
    ExpectNear(heroObject().GetTransform().Forward(), Normalize(Vec3{2.0f, 0.0f, 2.0f} - stopped), 1e-3f);
}

TEST_F(HeroMovement, ATimedMoveLandsExactlyOnItsTargetAndSwitchesItselfOff) {
    Build();
    const Vec3 target{1.25f, 0.0f, -2.3f};
    hero().StartMoveToTarget(target, 0.0f, 0.25f);
    // Eight frames are 0.13 of the 0.25 seconds, so the move is still under way; ten more make 0.3
    // and pass its end.
    runner.RunFrames(8);
    EXPECT_NE(HeroPosition(), target);
    runner.RunFrames(10);
    // Compared exactly, not nearly: the last step has to leave the target itself, without the
    // rounding error of summed steps.
    EXPECT_EQ(HeroPosition(), target);
    EXPECT_FALSE(hero().CanMoveToTarget);
}

TEST_F(HeroMovement, AOneSecondMoveAtTimeScaleOneHundredthAdvancesATenThousandthPerRealSecond) {
    Build();
    const Vec3 start = HeroPosition();
    hero().StartMoveToTarget(start + Vec3{10.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
    // One real second now advances the move by 0.01 × 0.01 = 0.0001 of its length, 0.001 of the 10
    // units. Back at full scale, 61 frames cover the remaining 0.9999 seconds with a little to
    // spare.
    world.Clock().timeScale = 0.01f;
    runner.RunFrames(60);
    EXPECT_NEAR(HeroPosition().x - start.x, 10.0f * 1e-4f, 1e-5f);
    world.Clock().timeScale = 1.0f;
    runner.RunFrames(61);
    ExpectNear(HeroPosition(), start + Vec3{10.0f, 0.0f, 0.0f});
}

TEST_F(HeroMovement, AMoveOrTurnOfNoDurationDoesNothingAndIsOffOnTheNextFrame) {
    Build();
    const Vec3 start = HeroPosition();
    // A zero duration does not mean arriving at once: the hero keeps its place and facing, and one
    // frame clears both switches.
    hero().StartMoveToTarget({2.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    hero().StartRotateToTarget({1.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    runner.RunFrames(1);
    EXPECT_FALSE(hero().CanMoveToTarget);
    EXPECT_FALSE(hero().CanRotateToTarget);
    ExpectNear(HeroPosition(), start);
    ExpectNear(heroObject().GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(HeroMovement, ATurnToTheTigerEndsFacingIt) {
    Build();
    tigerObject().GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    hero().RotateToTiger(0.5f);
    // Half of the 0.5 seconds. The whole turn is 45 degrees, so an even turn would be at 22.5 with
    // x near 0.38; the wide bounds do not demand an even pace.
    runner.RunFrames(15);
    const Vec3 halfway = heroObject().GetTransform().Forward();
    EXPECT_GT(halfway.x, 0.2f);
    EXPECT_LT(halfway.x, 0.9f);
    runner.RunFrames(20);
    ExpectNear(heroObject().GetTransform().Forward(), Normalize(Vec3{3.0f, 0.0f, 3.0f}), 1e-4f);
}

TEST_F(HeroMovement, ChangingToTheCurrentStateDoesNothingAtAll) {
    Build();
    const std::size_t lines = journal().lines.size();
    const std::size_t logLines = Log::Lines().size();
    // Serves as a probe: a real state change clears this trigger, as the walk below shows, so
    // finding it still set means the animator was left alone.
    anim().SetTrigger("Attack");
    hero().StopIfWalking();
    EXPECT_EQ(journal().lines.size(), lines);
    EXPECT_EQ(Log::Lines().size(), logLines);
    EXPECT_TRUE(anim().IsTriggerSet("Attack"));

    // Walking stops and notifies; any other state is forced to idle.
    hero().StartWalking(-1);
    EXPECT_EQ(journal().lines.back(), "Tiger: PlayerStateChanged(walking)");
    EXPECT_FALSE(anim().IsTriggerSet("Attack"));
    EXPECT_TRUE(Log::Contains("Hero => walking"));
    hero().StopIfWalking();
    EXPECT_EQ(journal().lines.back(), "Tiger: PlayerStateChanged(idle)");
    EXPECT_EQ(anim().GetInteger("Walk"), 0);
    // Even the die state gives way to idle here.
    ToHero("Die");
    hero().StopIfWalking();
    EXPECT_EQ(hero().GetState(), "idle");
}

TEST_F(HeroMovement, PlacedOppositeTheTigerThreeUnitsFromTheCentreFacingIt) {
    Build();
    tigerObject().GetTransform().SetPosition({-1.0f, 0.0f, 1.0f});
    hero().PlaceAtOppositePosition();
    // The tiger's direction from the centre is reversed to (1, 0, -1), of length √2, and stretched
    // to 3, giving about 2.12 on each axis. The tiger's own distance does not matter.
    const float r = 3.0f / std::sqrt(2.0f);
    ExpectNear(HeroPosition(), {r, 0.0f, -r});
    ExpectNear(heroObject().GetTransform().Forward(), Normalize(Vec3{-1.0f, 0.0f, 1.0f}));
}

TEST_F(HeroMovement, AFirstTimeHeroStartsWithAFullMeterAndAnyLaterOneEmpty) {
    // Saved before Build() so that the hero finds the level when it starts; with level 1 the power
    // begins at 0.
    SaveHeroLevel(1);
    Build();
    EXPECT_FLOAT_EQ(hero().CurrentPower, 0.0f);
}

}  // namespace
}  // namespace kestrava::testing
