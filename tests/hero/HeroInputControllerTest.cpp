#include "hero/HeroInputController.h"

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "common/HeroCallRecorder.h"
#include "common/HeroFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "hero/HeroScript.h"
#include "save/Common.h"

// The gestures as the hero hears them: a hold on either half, the strike and dodge cones with
// their strict bounds, screens without dots per inch, several fingers, a canceled touch and the
// arrow keys.
namespace kestrava::testing {
namespace {

using HeroRecorder = HeroCallRecorder;

class HeroInput : public HeadlessWorld {
protected:
    HeroInput() {
        Common::Reset();
        Common::Attach(world);
        {
            World::BuildScope scope(world);
            bare.emplace(world);
            bare->arena->TutorialEnabled = false;
            hero = &bare->hero->AddComponent<HeroRecorder>();
            input = &bare->hero->AddComponent<HeroInputController>();
        }
        runner.RunFrames(1);
        input->SetMovementEnabled(true);
        hero->calls.clear();
    }
    ~HeroInput() override { Common::Reset(); }

    // A finger held still at `at` for `frames` frames after the one it touched down in.
    int Hold(Vec2 at, int frames) {
        const int finger = runner.FingerDown(at);
        runner.RunFrames(1 + frames);
        return finger;
    }
    // A finger that comes down at `from` and moves to `to` in the next frame.
    void Drag(Vec2 from, Vec2 to) {
        const int finger = runner.FingerDown(from);
        runner.RunFrames(1);
        runner.FingerMove(finger, to);
        runner.RunFrames(1);
    }
    std::vector<std::string> Calls() const { return hero->calls; }

    std::optional<BareArena> bare;
    HeroRecorder* hero = nullptr;
    HeroInputController* input = nullptr;
};

using Said = std::vector<std::string>;

TEST_F(HeroInput, AFingerHeldStillForATenthOfASecondWalksTowardsItsHalfOfTheScreen) {
    Hold({400.0f, 500.0f}, 5);
    EXPECT_EQ(Calls(), Said{});
    runner.RunFrames(2);
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
    // Dragging across the middle later changes nothing: the half was decided when the hold fired.
    runner.FingerMove(0, {1500.0f, 500.0f});
    runner.RunFrames(5);
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
    runner.FingerUp(0);
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), (Said{"StartWalking(-1)", "StopIfWalking"}));
    EXPECT_EQ(input->LastTouchId, -1);

    hero->calls.clear();
    const int right = Hold({1500.0f, 500.0f}, 10);
    EXPECT_EQ(Calls(), Said{"StartWalking(1)"});
    EXPECT_TRUE(input->TouchDownTriggered);
    runner.FingerUp(right);
    runner.RunFrames(1);
}

TEST_F(HeroInput, AQuickTapThatNeitherHoldsNorTravelsOnlyAsksTheHeroToStop) {
    const int finger = runner.FingerDown({400.0f, 500.0f});
    runner.RunFrames(3);
    runner.FingerMove(finger, {420.0f, 500.0f});  // 0.125 inch
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), Said{"StopIfWalking"});
}

struct SwipeCase {
    const char* name;
    Vec3 direction;
    bool movement;
    bool dodging;
    std::vector<std::string> calls;
};

class HeroSwipe : public HeroInput, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(HeroSwipe, StrikesWithinThirtyDegreesOfUpAndDodgesWithinThirtyOfSideways) {
    const SwipeCase& c = GetParam();
    input->MovementEnabled = c.movement;
    input->SwipeDodgeEnabled = c.dodging;
    input->ProcessSwipe(c.direction);
    EXPECT_EQ(Calls(), c.calls);
}

// sin 30° = 0.5: the cones' bounds are strict, so a swipe exactly on one does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cones, HeroSwipe,
    ::testing::Values(
        SwipeCase{"StraightUp", {0.0f, 1.0f, 0.0f}, true, true, {"StartAttackJump"}},
        SwipeCase{"JustInsideTheStrikeCone", {0.499f, 0.8666f, 0.0f}, true, true, {"StartAttackJump"}},
        SwipeCase{"OnTheStrikeConesBound", {0.5f, 0.8660254f, 0.0f}, true, true, {}},
        SwipeCase{"UpWithWalkingOff", {0.0f, 1.0f, 0.0f}, false, true, {}},
        SwipeCase{"StraightDown", {0.0f, -1.0f, 0.0f}, true, true, {}},
        SwipeCase{"Right", {1.0f, 0.0f, 0.0f}, true, true, {"DodgeRight"}},
        SwipeCase{"JustInsideTheRightCone", {0.8666f, 0.499f, 0.0f}, true, true, {"DodgeRight"}},
        SwipeCase{"OnTheRightConesBound", {0.8660254f, 0.5f, 0.0f}, true, true, {}},
        SwipeCase{"Left", {-1.0f, 0.0f, 0.0f}, true, true, {"DodgeLeft"}},
        SwipeCase{"DownLeftOnTheBound", {-0.8660254f, -0.5f, 0.0f}, true, true, {}},
        SwipeCase{"DiagonalBetweenTheCones", {0.7071f, 0.7071f, 0.0f}, true, true, {}},
        SwipeCase{"RightWithDodgingOff", {1.0f, 0.0f, 0.0f}, true, false, {}},
        SwipeCase{"LeftWithOnlyDodgingOn", {-1.0f, 0.0f, 0.0f}, false, true, {"DodgeLeft"}}),
    [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(HeroInput, ASwipeMustTravelMoreThanAThirdOfAnInchAndRepeatsWhileTheFingerKeepsMoving) {
    input->SwipeDodgeEnabled = true;
    // 160 dots per inch: 40 pixels is a quarter inch, 60 more than 0.3.
    Drag({960.0f, 500.0f}, {1000.0f, 500.0f});
    EXPECT_EQ(Calls(), Said{});
    EXPECT_TRUE(input->SwipeStarted);
    runner.FingerMove(0, {1020.0f, 500.0f});
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), Said{"DodgeRight"});
    runner.FingerMove(0, {1040.0f, 500.0f});
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), (Said{"DodgeRight", "DodgeRight"}));
    // A swipe never turns into a hold.
    runner.RunFrames(20);
    EXPECT_FALSE(input->TouchDownTriggered);
}

// A flick: the finger touches down at the first point, passes the others and lifts after the
// last, each group of points between two frames.
struct FlickCase {
    const char* name;
    std::vector<std::vector<Vec2>> frames;
    std::vector<std::string> calls;
};

void PrintTo(const FlickCase& c, std::ostream* out) { *out << c.name; }

class HeroFlick : public HeroInput, public ::testing::WithParamInterface<FlickCase> {};

// However the frames fall, the way from the touch-down point to the lift is judged: a flick over
// one or two frames strikes or dodges as a slow swipe does, and a short one still does nothing.
TEST_P(HeroFlick, AFlickQuickerThanTwoFramesIsJudgedFromWhereItTouchedDownToWhereItLifted) {
    const FlickCase& c = GetParam();
    input->SwipeDodgeEnabled = true;
    const int finger = runner.FingerDown(c.frames.front().front());
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
        if (frame > 0) {
            runner.RunFrames(1);
        }
        for (Vec2 at : c.frames[frame]) {
            runner.FingerMove(finger, at);
        }
    }
    runner.FingerUp(finger);
    runner.RunFrames(3);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(input->LastTouchId, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Flicks, HeroFlick,
    ::testing::Values(
        FlickCase{"UpWithinOneFrame", {{{960, 500}, {960, 600}}}, {"StartAttackJump", "StopIfWalking"}},
        FlickCase{"UpOverTwoFrames", {{{960, 500}}, {{960, 600}}}, {"StartAttackJump", "StopIfWalking"}},
        FlickCase{"UpOverTwoFramesMovingBeforeTheFirst",
                  {{{960, 500}, {960, 530}}, {{960, 600}}},
                  {"StartAttackJump", "StopIfWalking"}},
        FlickCase{"RightWithinOneFrame", {{{960, 500}, {1060, 500}}}, {"DodgeRight", "StopIfWalking"}},
        FlickCase{"LeftOverTwoFrames", {{{960, 500}}, {{860, 510}}}, {"DodgeLeft", "StopIfWalking"}},
        // There and back within a frame: it lifted where it came down, so it went nowhere.
        FlickCase{"UpAndBackWithinOneFrame", {{{960, 500}, {960, 600}, {960, 500}}}, {"StopIfWalking"}},
        // A quarter inch at 160 dots per inch is too short for a swipe.
        FlickCase{"TooShortWithinOneFrame", {{{960, 500}, {960, 540}}}, {"StopIfWalking"}}),
    [](const ::testing::TestParamInfo<FlickCase>& param) { return std::string(param.param.name); });

TEST_F(HeroInput, OnAScreenWithoutDotsPerInchAnyMoveOfAPixelIsAFullSwipe) {
    runner.SetDpi(0.0f);
    Drag({960.0f, 500.0f}, {960.0f, 501.0f});
    EXPECT_EQ(Calls(), Said{"StartAttackJump"});
}

TEST_F(HeroInput, MovementBelowAPixelCountsAsHoldingStill) {
    const int finger = runner.FingerDown({400.0f, 500.0f});
    runner.RunFrames(1);
    for (int i = 1; i <= 8; ++i) {
        runner.FingerMove(finger, {400.0f + 0.5f * static_cast<float>(i), 500.0f});
        runner.RunFrames(1);
    }
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
}

TEST_F(HeroInput, OnlyTheLastListedTouchIsFollowedAndAFingerListedLastAgainStartsAfresh) {
    const int first = Hold({400.0f, 500.0f}, 10);
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
    const int second = Hold({1500.0f, 500.0f}, 10);
    EXPECT_EQ(Calls(), (Said{"StartWalking(-1)", "StartWalking(1)"}));
    runner.FingerUp(second);
    runner.RunFrames(1);
    EXPECT_EQ(Calls().back(), "StopIfWalking");
    // The first finger, listed last again, is a new touch: its hold fires once more.
    runner.RunFrames(10);
    EXPECT_EQ(Calls().back(), "StartWalking(-1)");
    EXPECT_EQ(input->LastTouchId, first);
}

TEST_F(HeroInput, ACanceledTouchLeavesTheHeroWalking) {
    const int finger = Hold({400.0f, 500.0f}, 10);
    runner.FingerCancel(finger);
    runner.RunFrames(3);
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
}

TEST_F(HeroInput, AHoldWhileWalkingIsOffIsUsedUpAndSwitchingWalkingOnForgetsTheTouch) {
    input->SetMovementEnabled(false);
    Hold({400.0f, 500.0f}, 10);
    EXPECT_EQ(Calls(), Said{});
    EXPECT_TRUE(input->TouchDownTriggered);
    input->SetMovementEnabled(true);
    runner.RunFrames(1);  // tracked afresh
    runner.RunFrames(7);
    EXPECT_EQ(Calls(), Said{"StartWalking(-1)"});
}

TEST_F(HeroInput, WithInputOffNeitherTouchesNorKeysDoAnythingNotEvenALiftedFinger) {
    const int finger = runner.FingerDown({400.0f, 500.0f});
    runner.RunFrames(1);
    input->SetEnabled(false);
    EXPECT_EQ(Calls(), Said{"StopMovement"});
    runner.RunFrames(10);
    runner.PressKey(Key::Up);
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), Said{"StopMovement"});
}

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    bool movement;
    bool dodging;
    std::vector<std::string> calls;
};

class HeroKeys : public HeroInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HeroKeys, ArrowKeysWalkStrikeAndDodgeAsTheSwitchesAllow) {
    const KeyCase& c = GetParam();
    input->MovementEnabled = c.movement;
    input->SwipeDodgeEnabled = c.dodging;
    for (Key key : c.keys) {
        runner.PressKey(key);
    }
    runner.RunFrames(3);
    for (Key key : c.keys) {
        runner.ReleaseKey(key);
    }
    runner.RunFrames(1);
    EXPECT_EQ(Calls(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, HeroKeys,
    ::testing::Values(KeyCase{"LeftWalks", {Key::Left}, true, false, {"StartWalking(-1)", "StopIfWalking"}},
                      KeyCase{"RightWinsWhenBothGoDown",
                              {Key::Left, Key::Right},
                              true,
                              false,
                              {"StartWalking(1)", "StopIfWalking"}},
                      KeyCase{"UpStrikes", {Key::Up}, true, false, {"StartAttackJump"}},
                      KeyCase{"BothSwitchesOnePressWalksAndDodges",
                              {Key::Right},
                              true,
                              true,
                              {"StartWalking(1)", "DodgeRight", "StopIfWalking"}},
                      KeyCase{"OnlyDodgingOn", {Key::Left}, false, true, {"DodgeLeft"}},
                      KeyCase{"UpWithWalkingOff", {Key::Up}, false, true, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

class HeroSwipeSplit : public HeroDuel, public ::testing::WithParamInterface<int> {};

// The real hero: the same upward swipe of 100 pixels spread over one to four frames strikes, and
// only once, whether its last movement comes in a frame of its own or with the lift.
TEST_P(HeroSwipeSplit, AnUpwardSwipeStrikesOnceHoweverManyFramesItSpans) {
    const int frames = GetParam();
    Build();
    ASSERT_EQ(hero().GetState(), "idle");
    const Vec2 from{900.0f, 300.0f};
    const int finger = runner.FingerDown(from);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) {
            runner.RunFrames(1);
        }
        const float reached = 100.0f * static_cast<float>(frame + 1) / static_cast<float>(frames);
        runner.FingerMove(finger, {from.x, from.y + reached});
    }
    runner.FingerUp(finger);
    runner.RunFrames(3);
    EXPECT_EQ(hero().GetState(), "attacking");
    EXPECT_EQ(arena().HeroAttackCount, 1);
    runner.RunFrames(30);
    EXPECT_EQ(arena().HeroAttackCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, HeroSwipeSplit, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Over" + std::to_string(param.param) + "Frames";
                         });

}  // namespace
}  // namespace kestrava::testing
