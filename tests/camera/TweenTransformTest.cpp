#include "camera/TweenTransform.h"

#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

// Asks the rig tween for a move from its Update in a chosen frame, as the camera director does
// when a fighter calls for a shot during the frame.
class ShotCaller : public Component {
public:
    KESTRAVA_COMPONENT(ShotCaller)

    TweenTransform* rig = nullptr;
    long long frame = -1;
    Vec3 position;
    Quat rotation;
    float start = 0.0f;
    float total = 1.0f;

    void Update() override {
        if (Clock().frameCount == frame) {
            rig->TransformTo(position, rotation, start, total, false);
        }
    }
};

// Places the rig every late update, as the shoulder follow does; made before the rig tween.
class Follow : public Component {
public:
    KESTRAVA_COMPONENT(Follow)

    Vec3 place;
    void LateUpdate() override { GetTransform().SetPosition(place); }
};

class TweenTransformTest : public testing::HeadlessWorld {
protected:
    GameObject& rigObject = world.CreateObject("IdleCamera");
    TweenTransform& rig = rigObject.AddComponent<TweenTransform>();
    const Vec3 target{4.0f, 1.0f, -2.0f};
    const Quat targetRotation = RotY(90.0f);

    Vec3 Position() const { return rigObject.GetTransform().Position(); }
    // One frame of `seconds` of real time (exact steps for exact sums; at most 1/3 s a frame).
    void Frame(double seconds) { world.Frame(seconds); }
    void HalfSecond() {
        Frame(0.25);
        Frame(0.25);
    }
};

TEST_F(TweenTransformTest, ACutLandsOnItsTargetAtTheFirstLateUpdateAtEveryTimeScale) {
    // The strike close-ups are asked for while the game runs at 0.01; a pause stops time altogether.
    for (const float scale : {1.0f, 0.01f, 0.003f, 0.001f, 0.0f}) {
        rigObject.GetTransform().localPosition = Vec3::Zero();
        rigObject.GetTransform().localRotation = Quat::Identity();
        world.Clock().timeScale = scale;
        rig.TransformTo(target, targetRotation, 0.1f, 0.1f, false);
        runner.RunFrames(1);
        ExpectNear(Position(), target, 1e-6f);
        ExpectSameRotation(rigObject.GetTransform().Rotation(), targetRotation);
        EXPECT_FALSE(rig.Ready) << "time scale " << scale;
    }
}

TEST_F(TweenTransformTest, ACutAskedForDuringAFrameLandsInThatFramesLateUpdate) {
    auto& caller = world.CreateObject("Director").AddComponent<ShotCaller>();
    caller.rig = &rig;
    caller.frame = 3;
    caller.position = target;
    caller.rotation = targetRotation;
    caller.start = 0.1f;
    caller.total = 0.1f;
    world.Clock().timeScale = 0.01f;
    runner.RunFrames(2);
    ExpectNear(Position(), Vec3::Zero());
    runner.RunFrames(1);
    ExpectNear(Position(), target, 1e-6f);
    EXPECT_FALSE(rig.Ready);
}

TEST_F(TweenTransformTest,
       ANearlyFinishedMoveStandsAtNinetyNinePointNineSevenPercentAndEndsAHundredthOfASecondLater) {
    const Vec3 far{10.0f, 0.0f, 0.0f};
    rig.TransformTo(far, Quat::Identity(), 0.99f, 1.0f, false);
    runner.RunFrames(1);
    const float standing = Smoothstep(0.0f, 1.0f, 0.99f);
    EXPECT_NEAR(standing, 0.9997f, 1e-4f);
    ExpectNear(Position(), far * standing, 1e-5f);
    EXPECT_TRUE(rig.Ready);

    Frame(0.009);  // 0.999 s of the move
    EXPECT_TRUE(rig.Ready);
    EXPECT_LT(Position().x, 10.0f);
    Frame(0.002);  // 1.001 s
    EXPECT_FALSE(rig.Ready);
    ExpectNear(Position(), far, 1e-6f);
}

TEST_F(TweenTransformTest, InSlowMotionTheLastHundredthOfASecondTakesARealSecondAndAPauseHoldsIt) {
    const Vec3 far{10.0f, 0.0f, 0.0f};
    world.Clock().timeScale = 0.0f;
    rig.TransformTo(far, Quat::Identity(), 0.99f, 1.0f, false);
    runner.RunFrames(120);
    ExpectNear(Position(), far * Smoothstep(0.0f, 1.0f, 0.99f), 1e-5f);
    EXPECT_TRUE(rig.Ready) << "a paused game holds the rig where it stands";

    world.Clock().timeScale = 0.01f;  // 1/6000 s of game time a frame
    runner.RunFrames(59);
    EXPECT_TRUE(rig.Ready);
    runner.RunFrames(2);
    EXPECT_FALSE(rig.Ready);
    ExpectNear(Position(), far, 1e-6f);
}

TEST_F(TweenTransformTest, AFullMoveFollowsSmoothstepAndEndsAfterOneSecondOfGameTime) {
    const Vec3 far{8.0f, 0.0f, 0.0f};
    rig.TransformTo(far, RotY(90.0f), 0.0f, 1.0f, false);
    Frame(0.25);  // the first late update shows the start of the curve
    ExpectNear(Position(), Vec3::Zero());
    struct Step {
        float fraction;  // smoothstep of the elapsed quarter seconds
        bool running;
    };
    const Step steps[] = {{0.15625f, true}, {0.5f, true}, {0.84375f, true}, {1.0f, false}};
    for (const Step& step : steps) {
        Frame(0.25);
        ExpectNear(Position(), far * step.fraction, 1e-5f);
        ExpectSameRotation(rigObject.GetTransform().Rotation(), RotY(90.0f * step.fraction));
        EXPECT_EQ(rig.Ready, step.running);
    }
    // Ended: the rig stays where the move left it.
    rigObject.GetTransform().localPosition = {1, 2, 3};
    Frame(0.25);
    ExpectNear(Position(), {1, 2, 3});
}

TEST_F(TweenTransformTest, ANewRequestReplacesARunningMoveStartingFromWhereTheRigIs) {
    rig.TransformTo({8, 0, 0}, Quat::Identity(), 0.0f, 1.0f, false);
    Frame(0.25);
    HalfSecond();  // halfway: x = 4
    ExpectNear(Position(), {4, 0, 0}, 1e-5f);
    rig.TransformTo({4, 0, 8}, Quat::Identity(), 0.0f, 1.0f, false);
    ExpectNear(rig.StartPos, {4, 0, 0}, 1e-5f);
    Frame(0.25);
    ExpectNear(Position(), {4, 0, 0}, 1e-5f);
    HalfSecond();
    ExpectNear(Position(), {4, 0, 4}, 1e-5f);
    HalfSecond();
    ExpectNear(Position(), {4, 0, 8}, 1e-5f);
    EXPECT_FALSE(rig.Ready);
}

TEST_F(TweenTransformTest, DisablingPausesARunningMoveAndEnablingResumesIt) {
    rig.TransformTo({8, 0, 0}, Quat::Identity(), 0.0f, 1.0f, false);
    Frame(0.25);
    HalfSecond();
    rig.SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
    }
    ExpectNear(Position(), {4, 0, 0}, 1e-5f);
    EXPECT_TRUE(rig.Ready);
    rig.SetEnabled(true);
    HalfSecond();
    ExpectNear(Position(), {8, 0, 0}, 1e-5f);
    EXPECT_FALSE(rig.Ready);
}

TEST_F(TweenTransformTest, WithUseTimeScaleTheMoveIsSlowedByTheTimeScaleOnceMore) {
    world.Clock().timeScale = 0.5f;
    rig.TransformTo({8, 0, 0}, Quat::Identity(), 0.0f, 1.0f, true);
    Frame(0.25);
    HalfSecond();  // 0.25 s of game time, counted as 0.125 s
    EXPECT_FLOAT_EQ(rig.CurrentTime, 0.125f);
    ExpectNear(Position(), {8.0f * Smoothstep(0.0f, 1.0f, 0.125f), 0, 0}, 1e-5f);

    rig.TransformTo({8, 0, 0}, Quat::Identity(), 0.0f, 1.0f, false);
    Frame(0.25);
    HalfSecond();  // the same 0.25 s of game time, counted in full
    EXPECT_FLOAT_EQ(rig.CurrentTime, 0.25f);
}

TEST_F(TweenTransformTest, AMoveOfNoLengthIsACutRatherThanAPoseThatIsNotANumber) {
    rig.TransformTo(target, targetRotation, 0.0f, 0.0f, false);
    runner.RunFrames(1);
    ExpectNear(Position(), target, 1e-6f);
    EXPECT_FALSE(rig.Ready);
}

TEST(TweenTransform, WhileAMoveRunsItHasTheLastWordOverAFollowMadeBeforeIt) {
    // The shoulder view: the follow places the rig every late update, and the tween that settles
    // the rig into it wins until it has ended; then the follow's placement stands.
    World world;
    HeadlessRunner runner(world);
    GameObject& rigObject = world.CreateObject("IdleCamera");
    auto& follow = rigObject.AddComponent<Follow>();
    auto& rig = rigObject.AddComponent<TweenTransform>();
    follow.place = {2, 0, 0};
    rig.TransformTo({8, 0, 0}, Quat::Identity(), 0.7f, 1.0f, false);
    world.Frame(0.1);
    ExpectNear(rigObject.GetTransform().Position(), Vec3{8, 0, 0} * 0.784f, 1e-4f);
    world.Frame(0.1);
    world.Frame(0.1);
    EXPECT_TRUE(rig.Ready);
    world.Frame(0.1);
    EXPECT_FALSE(rig.Ready);
    ExpectNear(rigObject.GetTransform().Position(), {8, 0, 0}, 1e-5f);
    world.Frame(0.1);
    ExpectNear(rigObject.GetTransform().Position(), {2, 0, 0});
}

}  // namespace
}  // namespace kestrava
