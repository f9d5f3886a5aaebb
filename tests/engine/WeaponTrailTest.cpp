#include "engine/WeaponTrail.h"

#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

// The spear's ribbon: laid while emitting, each point fading with age, cleared at once or faded
// out smoothly over a time, and waiting while its object is off.
namespace kestrava::testing {
namespace {

class WeaponTrailTest : public HeadlessWorld {
protected:
    WeaponTrailTest() {
        spear = &world.CreateObject("Spear");
        trail = &spear->AddComponent<WeaponTrail>();
        trail->tipOffset = {0.0f, 0.0f, 1.0f};
        runner.RunFrames(1);
    }
    // Moves the spear one unit along x per frame for `frames` frames.
    void Swing(int frames) {
        for (int i = 0; i < frames; ++i) {
            spear->GetTransform().Translate({1.0f, 0.0f, 0.0f});
            runner.RunFrames(1);
        }
    }

    GameObject* spear = nullptr;
    WeaponTrail* trail = nullptr;
};

TEST_F(WeaponTrailTest, LaysOnePointPerFrameAtTheTipWhileEmittingAndNoneBefore) {
    Swing(3);
    EXPECT_TRUE(trail->Points().empty());
    trail->Activate();
    Swing(3);
    ASSERT_EQ(trail->Points().size(), 3u);
    EXPECT_EQ(trail->Points().back().position, (Vec3{6.0f, 0.0f, 1.0f}));
    EXPECT_EQ(trail->Points().front().position, (Vec3{4.0f, 0.0f, 1.0f}));
    // Older points are fainter.
    EXPECT_LT(trail->Points().front().alpha, trail->Points().back().alpha);
}

TEST_F(WeaponTrailTest, PointsFadeOutAfterTheirLifetimeAndTheRibbonKeepsItsLength) {
    trail->lifetime = 0.1f;
    trail->Activate();
    Swing(30);
    // 0.1 s at 60 frames a second: at most six points are still visible.
    EXPECT_LE(trail->Points().size(), 7u);
    EXPECT_GE(trail->Points().size(), 5u);
    for (const WeaponTrail::Point& point : trail->Points()) {
        EXPECT_GT(point.alpha, 0.0f);
    }
}

TEST_F(WeaponTrailTest, DeactivateClearsAtOnceAndActivateStartsAfresh) {
    trail->Activate();
    Swing(5);
    trail->Deactivate();
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_FALSE(trail->Emitting());
    Swing(2);
    EXPECT_TRUE(trail->Points().empty());
    trail->Activate();
    Swing(1);
    EXPECT_EQ(trail->Points().size(), 1u);
}

TEST_F(WeaponTrailTest, AStopSmoothlyFadesTheRestOutOverItsTimeInGameTime) {
    trail->lifetime = 10.0f;
    trail->Activate();
    Swing(5);
    trail->StopSmoothly(1.0f);
    EXPECT_FALSE(trail->Emitting());
    EXPECT_TRUE(trail->Fading());
    runner.RunSeconds(0.5);
    ASSERT_EQ(trail->Points().size(), 5u);
    EXPECT_NEAR(trail->Points().back().alpha, 0.5f, 0.05f);
    // Slow motion slows the fade with everything else.
    world.Clock().timeScale = 0.01f;
    runner.RunSeconds(1.0);
    EXPECT_EQ(trail->Points().size(), 5u);
    world.Clock().timeScale = 1.0f;
    runner.RunSeconds(0.6);
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_FALSE(trail->Fading());
}

TEST_F(WeaponTrailTest, ATrailWhoseObjectIsOffLaysNothingUntilItIsBack) {
    trail->Activate();
    spear->SetActive(false);
    Swing(3);
    EXPECT_TRUE(trail->Points().empty());
    spear->SetActive(true);
    Swing(2);
    EXPECT_EQ(trail->Points().size(), 2u);
}

TEST_F(WeaponTrailTest, KeepsAtMostItsMaximumOfPointsDroppingTheOldest) {
    trail->lifetime = 100.0f;
    trail->maxPoints = 4;
    trail->Activate();
    Swing(10);
    ASSERT_EQ(trail->Points().size(), 4u);
    EXPECT_EQ(trail->Points().front().position.x, 7.0f);
}

}  // namespace
}  // namespace kestrava::testing
