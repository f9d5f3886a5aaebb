/*
 * Drives the camera director through the shots and effects of a stalemate and checks where the rig
 * ends up and which modes are left on. Each test builds on a ready scene, calls a shot or starts a
 * routine, then steps frames or seconds and reads the rig, the director's recorded calls and a
 * shake counter. Many checks come straight after the call, before a frame runs, because part of a
 * shot must take effect at once. Tests that compare call names clear the record first, since
 * setting up the scene and its modes is recorded too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DirectorScene.h"
#include "arena/Arena.h"
#include "camera/CameraManager.h"

namespace kestrava {
namespace {

using testing::ArrangeDraw;
using testing::DirectorScene;
using testing::ExpectNear;
using testing::ExpectSameRotation;
using testing::ShakeCounter;

class Stalemate : public DirectorScene {
protected:
    // The counter sits on the main camera's object, and the tests read from it how many shakes
    // have happened. The pointer is only borrowed; the component belongs to that object.
    Stalemate() { shakes = &scene->mainCamera->GetGameObject().AddComponent<ShakeCounter>(); }

    // The hero stands at `hero`, facing the arena's centre.
    void PlaceHeroFacingTheCentre(Vec3 hero) {
        Transform& t = scene->hero->GetTransform();
        t.localPosition = hero;
        // The direction is taken from the hero to the centre, so the hero must not be placed on
        // the centre itself, where it would have no length.
        t.localRotation = Quat::LookRotation(scene->arena->ArenaCenter - hero);
    }
    bool HeadBobOn() { return scene->headBob->IsEnabled(); }

    ShakeCounter* shakes = nullptr;
};

// Where a stalemate view stands and the point it looks at.
struct StalemateView {
    const char* name;
    // A pointer to member lets one loop call every shot of a table on the same director.
    void (CameraManager::*shot)();
    Vec3 position;
    // Only the direction from `position` to this point is checked, as the rig's forward vector.
    Vec3 look;
    float heroSide;  // +1 on the hero's right, −1 on its left
};

TEST_F(Stalemate, TheViewsStandBesideAHeroFacingTheCentreLookingDownAtItsSideOfTheArena) {
    struct Place {
        Vec3 hero;
        std::vector<StalemateView> views;
    };
    // The expected points take the arena's centre to be the origin. For a hero at (0, 0, −3) the
    // look point is 1 unit out towards it and 2 up, (0, 2, −1); the camera is 2 out, 2 to the side
    // and 3 up, (±2, 3, −2). Cam3 lowers both by half a unit. The second place turns the same
    // layout a quarter round, so a view fixed in world axes would fail.
    const Place places[] = {
        {{0, 0, -3},
         {{"TweenToStalemateCam1", &CameraManager::TweenToStalemateCam1, {2, 3, -2}, {0, 2, -1}, +1},
          {"SwitchToStalemateCam2", &CameraManager::SwitchToStalemateCam2, {-2, 3, -2}, {0, 2, -1}, -1},
          {"SwitchToStalemateCam3",
           &CameraManager::SwitchToStalemateCam3,
           {2, 2.5f, -2},
           {0, 1.5f, -1},
           +1}}},
        {{3, 0, 0},
         {{"TweenToStalemateCam1", &CameraManager::TweenToStalemateCam1, {2, 3, 2}, {1, 2, 0}, +1},
          {"SwitchToStalemateCam2", &CameraManager::SwitchToStalemateCam2, {2, 3, -2}, {1, 2, 0}, -1},
          {"SwitchToStalemateCam3", &CameraManager::SwitchToStalemateCam3, {2, 2.5f, 2}, {1, 1.5f, 0}, +1}}},
    };
    for (const Place& place : places) {
        for (const StalemateView& view : place.views) {
            SCOPED_TRACE(view.name);
            PlaceHeroFacingTheCentre(place.hero);
            // Both modes are switched on before every shot, so that finding them off afterwards
            // proves the shot did it, not the one before.
            director().SwitchToShoulderCamera();
            director().EnableLayeredCamera();
            Settle();
            (director().*view.shot)();
            EXPECT_FALSE(Layered());
            EXPECT_FALSE(ShoulderOn());
            runner.RunSeconds(1.6);  // the longest, Cam1, is a 1.5 s move; the others are cuts
            ExpectNear(RigPosition(), view.position, 1e-4f);
            ExpectNear(rig().Forward(), Normalize(view.look - view.position), 1e-4f);
            const Vec3 heroRight = scene->hero->GetTransform().Right();
            // With the hero at (3, 0, 0) facing −x, its right is +z: Cam1 at (2, 3, 2) gives +2
            // and Cam2 at (2, 3, −2) gives −2.
            EXPECT_NEAR(Dot(RigPosition() - place.hero, heroRight), 2.0f * view.heroSide, 1e-4f);
        }
    }
}

TEST_F(Stalemate, TheFirstViewFlashesBlackThenMovesOverOneAndAHalfSeconds) {
    Settle();
    const Vec3 from = RigPosition();
    director().calls.clear();
    director().TweenToStalemateCam1();
    EXPECT_EQ(director().Names(), (std::vector<std::string>{"BlackFlash", "DisableLayeredCamera"}));
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
    // The first frame only starts the move and leaves the rig where it was; time counts from the
    // next one. Seven frames are therefore needed for 1.5 s, not six.
    Frame(0.25);
    ExpectNear(RigPosition(), from);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25);  // 0.75 s: halfway
    }
    // The easing is symmetric, so half the time is also half the way.
    ExpectNear(RigPosition(), (from + Vec3{2, 3, -2}) * 0.5f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25);
    }
    ExpectNear(RigPosition(), {2, 3, -2}, 1e-5f);
}

TEST_F(Stalemate, OnlyTheLosingCutSwitchesTheRigTweenBackOn) {
    struct Case {
        const char* name;
        void (CameraManager::*shot)();
        bool moves;
    };
    const Case cases[] = {
        {"TweenToStalemateCam1", &CameraManager::TweenToStalemateCam1, false},
        {"SwitchToStalemateCam3", &CameraManager::SwitchToStalemateCam3, false},
        {"SwitchToStalemateCam2", &CameraManager::SwitchToStalemateCam2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero's death view switches the rig tween off, and repeating it for each case undoes
        // what the previous shot did to the tween.
        director().SwitchToHeroDieCamera();
        runner.RunFrames(1);
        const Vec3 held = RigPosition();
        (director().*c.shot)();
        EXPECT_EQ(scene->rigTween->IsEnabled(), c.moves);
        runner.RunSeconds(1.6);
        if (c.moves) {
            ExpectNear(RigPosition(), {-2, 3, -2}, 1e-4f);
        } else {
            // The shot still asks for its move, but a disabled tween never carries it out, so the
            // rig keeps the death view.
            ExpectNear(RigPosition(), held);
        }
    }
}

TEST_F(Stalemate, TheSlowMotionLookComesOnAndGoesOffInTheSameOrder) {
    director().calls.clear();
    director().StalemateSlowmoStart();
    EXPECT_EQ(director().Names(),
              (std::vector<std::string>{"SetFocusFX(true)", "EnableLayeredCamera", "SetVignetting(true)"}));
    EXPECT_TRUE(director().FocusFx->ActiveSelf());
    EXPECT_TRUE(Layered());
    EXPECT_TRUE(VignetteOn());
    director().calls.clear();
    director().StalemateSlowmoExit();
    EXPECT_EQ(director().Names(), (std::vector<std::string>{"SetFocusFX(false)", "DisableLayeredCamera",
                                                            "SetVignetting(false)"}));
    EXPECT_FALSE(director().FocusFx->ActiveSelf());
    EXPECT_FALSE(Layered());
    EXPECT_FALSE(VignetteOn());
}

TEST_F(Stalemate, TheWinnersShotsArePlacedAtOnceAndARunningMoveStillOverridesThem) {
    struct Case {
        const char* name;
        void (CameraManager::*shot)();
        GameObject* CameraManager::*anchor;
        bool layered;
    };
    const Case cases[] = {
        {"SwitchToHeroStalemateCamera", &CameraManager::SwitchToHeroStalemateCamera,
         &CameraManager::HeroStalemateCam, true},
        {"SwitchToTigerWinStalemateCamera", &CameraManager::SwitchToTigerWinStalemateCamera,
         &CameraManager::TigerStalemateCam, true},
        {"SwitchToTigerFailStalemateCamera", &CameraManager::SwitchToTigerFailStalemateCamera,
         &CameraManager::TigerFailStalemateCam, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().SwitchToShoulderCamera();
        Settle();
        // Layered mode is set to the opposite of what the shot should leave, so an unchanged mode
        // fails the test.
        if (c.layered) {
            director().DisableLayeredCamera();
        } else {
            director().EnableLayeredCamera();
        }
        director().calls.clear();
        (director().*c.shot)();
        // Must stop the test on failure, because the next line indexes the first recorded call.
        ASSERT_EQ(director().Names().size(), 1u);
        EXPECT_TRUE(director().calls[0].shoulderOn) << "layered mode first, then the follow off";
        EXPECT_EQ(Layered(), c.layered);
        EXPECT_FALSE(ShoulderOn());
        const Transform& anchor = (director().*c.anchor)->GetTransform();
        // No frame has run yet, so the pose must have been written by the call itself and not by a
        // tween.
        ExpectNear(RigPosition(), anchor.Position());
        ExpectSameRotation(RigRotation(), anchor.Rotation());
        runner.RunFrames(2);
        ExpectNear(RigPosition(), anchor.Position());
    }
    // A dodge move still under way has the last word at its next late update.
    director().TweenToDodgeCamera();
    // The dodge move lasts one second, so it is about halfway here. Placing the rig does not
    // cancel it, and the next late update writes the tween's pose over the anchor's.
    runner.RunSeconds(0.5);
    director().SwitchToHeroStalemateCamera();
    runner.RunFrames(1);
    EXPECT_GT(Length(RigPosition() - director().HeroStalemateCam->GetTransform().Position()), 0.1f);
}

TEST_F(Stalemate, TheTigersWoundIsSeenFromInFrontOfItsFace) {
    // The tiger at (0, 0, 3) faces the hero, down −z.
    Settle();
    director().calls.clear();
    director().SwitchToTigerFrontCam();
    ASSERT_EQ(director().Names(), (std::vector<std::string>{"EnableLayeredCamera"}));
    // The order is the reverse of the winner's shots, where layered mode is switched while the
    // follow is still on.
    EXPECT_FALSE(director().calls[0].shoulderOn) << "the follow off, then layered mode";
    EXPECT_TRUE(Layered());
    // Two units in front of the tiger at z = 3, on the hero's side, and half a unit up.
    ExpectNear(RigPosition(), {0.0f, 0.5f, 1.0f});
    ExpectNear(rig().Forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(Stalemate, ALostStalemateMarksTheScreenWithClawBiteAndClawAndShakesOnlyForTheLastTwo) {
    Settle();
    // Starts mirrored, so the first claw has to set x back to +1. The y of 2 shows that the
    // routine changes only the sign of x and keeps the rest of the scale.
    director().ClawMark->GetTransform().localScale = {-1.0f, 2.0f, 1.0f};
    // The hero sends the message; the routine runs on the director.
    director().GetGameObject().SendMessage(CameraManager::StalemateHurtEffectMessage);
    EXPECT_FALSE(HeadBobOn());
    EXPECT_TRUE(director().HurtOverlay->ActiveSelf());
    EXPECT_TRUE(director().ClawMark->ActiveSelf());
    ExpectNear(director().ClawMark->GetTransform().localScale, {1.0f, 2.0f, 1.0f});
    EXPECT_FALSE(director().BiteMark->ActiveSelf());
    EXPECT_TRUE(shakes->times.empty());

    // Steps just past the half-second mark, so the result does not hang on which frame the wait
    // ends in. The marks follow at 0, 0.5 and 1 s.
    runner.RunSeconds(0.51);
    EXPECT_TRUE(director().BiteMark->ActiveSelf());
    EXPECT_EQ(shakes->times.size(), 1u);
    EXPECT_FLOAT_EQ(director().ClawMark->GetTransform().localScale.x, 1.0f);

    // The claw mark hides itself in the scene; the second claw shows it again, mirrored.
    director().ClawMark->SetActive(false);
    runner.RunSeconds(0.5);
    EXPECT_TRUE(director().ClawMark->ActiveSelf());
    ExpectNear(director().ClawMark->GetTransform().localScale, {-1.0f, 2.0f, 1.0f});
    EXPECT_EQ(shakes->times.size(), 2u);
    EXPECT_FALSE(HeadBobOn());

    runner.RunSeconds(0.5);
    EXPECT_TRUE(HeadBobOn()) << "the head bob is back at 1.5 s";
    EXPECT_EQ(shakes->times.size(), 2u);
}

TEST_F(Stalemate, TheTwoSlashesOfAStalemateWoundCrossAndTheirOrderDependsOnTheDraw) {
    struct Case {
        const char* story;
        std::function<bool(float)> draw;
        float first;
        float second;
    };
    // The two angles are 280 degrees apart, which is 80 degrees the other way round, so the
    // slashes cross. The draw only decides which angle comes first, and exactly 0.5 goes with the
    // higher draws.
    const Case cases[] = {
        {"a draw of exactly 0.5", [](float r) { return r == 0.5f; }, 235.0f, -45.0f},
        {"a draw below 0.5", [](float r) { return r < 0.5f; }, -45.0f, 235.0f},
        {"a draw above 0.5", [](float r) { return r > 0.5f; }, 235.0f, -45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // The previous case leaves both slashes shown and turned; without this reset its results
        // could pass for this one's.
        for (GameObject* slash : director().TigerStalemateSlashes) {
            slash->SetActive(false);
            slash->GetTransform().localRotation = Quat::Identity();
        }
        shakes->times.clear();
        // Has to come before the routine starts: the first slash is already turned when the start
        // returns, so the draw has been made by then.
        ArrangeDraw(
            world.GetRandom(), [](Random&) {}, c.draw);
        // Run on the hero, as after a won stalemate.
        HeroRunner().StartRoutine(director().TigerStalemateHurtEffect());
        GameObject* first = director().TigerStalemateSlashes[0];
        GameObject* second = director().TigerStalemateSlashes[1];
        EXPECT_FALSE(HeadBobOn());
        EXPECT_TRUE(first->ActiveSelf());
        // The objects keep their order, element 0 and then element 1; only their angles swap.
        ExpectSameRotation(first->GetTransform().localRotation, Quat::AngleAxis(c.first, Vec3::Forward()));
        EXPECT_FALSE(second->ActiveSelf());
        EXPECT_EQ(shakes->times.size(), 1u);

        runner.RunSeconds(0.51);
        EXPECT_TRUE(second->ActiveSelf());
        ExpectSameRotation(second->GetTransform().localRotation, Quat::AngleAxis(c.second, Vec3::Forward()));
        EXPECT_EQ(shakes->times.size(), 2u);
        EXPECT_FALSE(HeadBobOn());
        runner.RunSeconds(0.5);
        EXPECT_TRUE(HeadBobOn());
    }
}

TEST_F(Stalemate, AWoundRunOnTheTigerStopsWhenTheTigerIsHidden) {
    TigerRunner().StartRoutine(director().TigerStalemateHurtEffect());
    runner.RunSeconds(0.2);
    // Hidden at 0.2 s, after the first slash and its shake but before the second, due at 0.5 s.
    // The routine lives on the tiger, not on the director that made it, so it ends here.
    scene->tiger->SetActive(false);
    runner.RunSeconds(1.0);
    EXPECT_FALSE(director().TigerStalemateSlashes[1]->ActiveSelf());
    EXPECT_EQ(shakes->times.size(), 1u);
}

TEST_F(Stalemate, TheShakeEffectShakesTwiceHalfASecondApartWithTheHeadBobOff) {
    // Same rhythm as the slashes: shakes at 0 and 0.5 s, and the head bob back at 1 s without a
    // third shake.
    director().StartRoutine(director().StalemateShakeEffect());
    EXPECT_FALSE(HeadBobOn());
    EXPECT_EQ(shakes->times.size(), 1u);
    runner.RunSeconds(0.51);
    EXPECT_EQ(shakes->times.size(), 2u);
    EXPECT_FALSE(HeadBobOn());
    runner.RunSeconds(0.5);
    EXPECT_TRUE(HeadBobOn());
    EXPECT_EQ(shakes->times.size(), 2u);
}

}  // namespace
}  // namespace kestrava
