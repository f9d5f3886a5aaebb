#include "camera/CameraManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "DirectorScene.h"
#include "arena/Arena.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "engine/ui/Text.h"
#include "save/Common.h"

namespace kestrava {
namespace {

using testing::BareArena;
using testing::DirectorCall;
using testing::DirectorScene;
using testing::ExpectNear;
using testing::ExpectSameRotation;

// The director in a bare match scene (its endless panel needs the arena's score).
class Director : public testing::HeadlessWorld {
protected:
    Director() {
        Common::Reset();
        Common::Attach(world);
        scene.emplace(world, true);
        runner.RunFrames(1);
    }
    ~Director() override { Common::Reset(); }

    CameraManager& director() { return *scene->camera; }

    std::optional<BareArena> scene;
};

TEST_F(Director, IsTheInstanceOfItsSceneAndIsForgottenWithIt) {
    EXPECT_EQ(CameraManager::GetInstance(), &director());
    world.DestroyImmediate(director().GetGameObject());
    EXPECT_EQ(CameraManager::GetInstance(), nullptr);
}

TEST_F(Director, TheEndlessPanelShowsTheScoreAndFreezesTheGame) {
    for (int i = 0; i < 12; ++i) {
        scene->arena->TigerHurt();
    }
    director().ShowEndlessModeGameOver();
    EXPECT_TRUE(director().EndlessGameOverObject->ActiveSelf());
    EXPECT_EQ(director().EndlessGameOverScoreText->text, "12");
    EXPECT_TRUE(director().EndlessGameOverShareButton->ActiveSelf());
    EXPECT_TRUE(director().EndlessGameOverScoreBg->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverNoScoreBg->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 0.0f);
}

TEST_F(Director, ARunWithoutLocketsHasNothingToShare) {
    director().ShowEndlessModeGameOver();
    EXPECT_EQ(director().EndlessGameOverScoreText->text, "0");
    EXPECT_FALSE(director().EndlessGameOverShareButton->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverScoreBg->ActiveSelf());
    EXPECT_TRUE(director().EndlessGameOverNoScoreBg->ActiveSelf());
}

TEST_F(Director, HidingThePanelFlashesBlackClearsTheHurtOverlayAndRestoresNormalSpeed) {
    director().HurtOverlay->SetActive(true);
    director().ShowEndlessModeGameOver();
    // The restart control reaches the hide by its name.
    director().GetGameObject().SendMessage("HideEndlessModeGameOver");
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
    EXPECT_FALSE(director().HurtOverlay->ActiveSelf());
    EXPECT_FALSE(director().EndlessGameOverObject->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 1.0f);
}

// --- The rig and the duel's shots ---

using Shots = DirectorScene;

// The shoulder view for the fighters where they stand: behind the hero at (0, 0, −3), swung 45
// degrees off the line from the tiger, looking 10 degrees off the middle of the two.
ShoulderPose ShoulderViewOfTheStartingPlaces() {
    const Vec3 position{2.5f * 0.70710678f, 1.018f, -3.0f - 2.5f * 0.70710678f};
    const Vec3 towardsMiddle = Normalize(Vec3{-position.x, 0.0f, -position.z});
    return {position, Quat::LookRotation(RotY(-10.0f, towardsMiddle))};
}

TEST_F(Shots, TheMatchOpensOnTheShoulderViewAfterTheFirstFrame) {
    EXPECT_EQ(director().IdleCameraShoulderScript, scene->shoulder);
    EXPECT_EQ(director().IdleCameraTweenTransformScript, scene->rigTween);
    ASSERT_EQ(director().Names(), (std::vector<std::string>{"DisableLayeredCamera", "SetVignetting(false)"}));
    EXPECT_TRUE(ShoulderOn());
    EXPECT_FALSE(Layered());
    EXPECT_FALSE(VignetteOn());
    Settle();
    const ShoulderPose view = ShoulderViewOfTheStartingPlaces();
    ExpectNear(RigPosition(), view.position);
    ExpectSameRotation(RigRotation(), view.rotation);
}

// One row of the anchor shots: which mode each column leaves (nothing: unchanged) and how the rig
// reaches the anchor.
struct AnchorShot {
    const char* name;
    void (CameraManager::*shot)();
    std::optional<bool> layered;
    std::optional<bool> vignette;
    enum class Move { Cut, Snap, FullSecond, Placed } move;
    std::vector<GameObject*> CameraManager::*anchors;  // or one anchor:
    GameObject* CameraManager::*anchor;
};

const AnchorShot anchorShots[] = {
    {"SwitchToStabCamera", &CameraManager::SwitchToStabCamera, true, true, AnchorShot::Move::Cut,
     &CameraManager::StabCamTransforms, nullptr},
    {"SwitchToJumpAttackCamera", &CameraManager::SwitchToJumpAttackCamera, true, true, AnchorShot::Move::Cut,
     &CameraManager::JumpAttackCamTransforms, nullptr},
    {"SwitchToFrontCamera", &CameraManager::SwitchToFrontCamera, std::nullopt, false, AnchorShot::Move::Snap,
     &CameraManager::FrontCamTransforms, nullptr},
    {"TweenToDodgeCamera", &CameraManager::TweenToDodgeCamera, false, std::nullopt,
     AnchorShot::Move::FullSecond, nullptr, &CameraManager::DodgeCamTransform},
    {"SwitchToTigerRoarCamera", &CameraManager::SwitchToTigerRoarCamera, true, std::nullopt,
     AnchorShot::Move::Placed, nullptr, &CameraManager::TigerRoarCamTransform},
    {"SwitchToTigerVictoryCamera", &CameraManager::SwitchToTigerVictoryCamera, true, std::nullopt,
     AnchorShot::Move::Snap, nullptr, &CameraManager::TigerRoarCamTransform},
};

TEST_F(Shots, EachAnchorShotSetsLayeredModeThenTheFollowThenThePoseThenTheVignette) {
    for (const AnchorShot& row : anchorShots) {
        SCOPED_TRACE(row.name);
        // From the settled shoulder view, with the modes a shot might leave alone set against the
        // way the shots that do set them go.
        director().SwitchToShoulderCamera();
        Settle();
        director().EnableLayeredCamera();
        director().SetVignetting(true);
        if (row.layered == true) {
            director().DisableLayeredCamera();
        }
        if (row.vignette == true) {
            director().SetVignetting(false);
        }
        const bool layeredBefore = Layered();
        const bool vignetteBefore = VignetteOn();
        const Vec3 from = RigPosition();
        director().calls.clear();

        (director().*row.shot)();

        std::vector<const GameObject*> candidates;
        if (row.anchors) {
            candidates.assign((director().*row.anchors).begin(), (director().*row.anchors).end());
        } else {
            candidates.push_back(director().*row.anchor);
        }
        // The column order: the layered switch finds the follow still on, the vignette switch
        // finds the follow off and the rig already on its way.
        std::vector<std::string> expected;
        if (row.layered) {
            expected.push_back(*row.layered ? "EnableLayeredCamera" : "DisableLayeredCamera");
        }
        if (row.vignette) {
            expected.push_back(*row.vignette ? "SetVignetting(true)" : "SetVignetting(false)");
        }
        ASSERT_EQ(director().Names(), expected);
        if (row.layered) {
            EXPECT_TRUE(director().calls.front().shoulderOn);
        }
        if (row.vignette && row.move != AnchorShot::Move::Placed) {
            const DirectorCall& last = director().calls.back();
            EXPECT_FALSE(last.shoulderOn);
            EXPECT_TRUE(last.tweenRunning);
        }
        EXPECT_EQ(Layered(), row.layered.value_or(layeredBefore));
        EXPECT_EQ(VignetteOn(), row.vignette.value_or(vignetteBefore));
        EXPECT_FALSE(ShoulderOn());

        // Which anchor the rig is heading for, or stands on.
        const Vec3 aim = row.move == AnchorShot::Move::Placed ? RigPosition() : scene->rigTween->TargetPos;
        const GameObject* chosen = nullptr;
        for (const GameObject* candidate : candidates) {
            if (Length(candidate->GetTransform().Position() - aim) < 1e-5f) {
                chosen = candidate;
            }
        }
        ASSERT_NE(chosen, nullptr) << "the rig goes to one of the shot's anchors";
        const Vec3 anchor = chosen->GetTransform().Position();
        const Quat anchorRotation = chosen->GetTransform().Rotation();

        switch (row.move) {
            case AnchorShot::Move::Placed:
                ExpectSameRotation(RigRotation(), anchorRotation);
                break;
            case AnchorShot::Move::Cut:
                Frame(1.0 / 60.0);
                break;
            case AnchorShot::Move::Snap:
                Frame(1.0 / 60.0);
                ExpectNear(RigPosition(), from + (anchor - from) * Smoothstep(0.0f, 1.0f, 0.99f), 1e-4f);
                Frame(0.011);
                break;
            case AnchorShot::Move::FullSecond:
                Frame(1.0 / 60.0);
                ExpectNear(RigPosition(), from);
                Frame(0.25);
                Frame(0.25);
                ExpectNear(RigPosition(), from + (anchor - from) * 0.5f, 1e-4f);
                Frame(0.25);
                Frame(0.25);
                break;
        }
        ExpectNear(RigPosition(), anchor, 1e-5f);
        ExpectSameRotation(RigRotation(), anchorRotation);
        EXPECT_FALSE(scene->rigTween->Ready);
        // With the follow off the rig stays on the anchor.
        runner.RunFrames(3);
        ExpectNear(RigPosition(), anchor, 1e-5f);
    }
}

TEST_F(Shots, ARandomAnchorIsTakenForEachStrikeCloseUp) {
    // Over many strikes both stab anchors are used, and nothing else.
    std::vector<int> uses(director().StabCamTransforms.size(), 0);
    for (int strike = 0; strike < 40; ++strike) {
        director().SwitchToStabCamera();
        runner.RunFrames(1);
        for (std::size_t i = 0; i < uses.size(); ++i) {
            if (Length(director().StabCamTransforms[i]->GetTransform().Position() - RigPosition()) < 1e-5f) {
                ++uses[i];
            }
        }
    }
    EXPECT_GT(uses[0], 0);
    EXPECT_GT(uses[1], 0);
    EXPECT_EQ(uses[0] + uses[1], 40);
}

TEST_F(Shots, AStrikeCloseUpLandsAtTheFirstLateUpdateWhateverTheTimeScale) {
    // Strikes land in slow motion (0.01); a pause stops time altogether.
    for (const float scale : {1.0f, 0.01f, 0.003f, 0.001f, 0.0f}) {
        SCOPED_TRACE(scale);
        director().SwitchToShoulderCamera();
        Settle();
        world.Clock().timeScale = scale;
        director().SwitchToJumpAttackCamera();
        const Vec3 target = scene->rigTween->TargetPos;
        runner.RunFrames(1);
        ExpectNear(RigPosition(), target, 1e-6f);
        EXPECT_FALSE(scene->rigTween->Ready);
        world.Clock().timeScale = 1.0f;
    }
}

TEST_F(Shots, TheFrontShotStandsNearlyThereUntilTimeMovesAgain) {
    director().SwitchToTigerRoarCamera();
    runner.RunFrames(2);
    const Vec3 from = RigPosition();
    world.Clock().timeScale = 0.0f;
    director().SwitchToFrontCamera();
    const Vec3 anchor = scene->rigTween->TargetPos;
    runner.RunFrames(60);
    ExpectNear(RigPosition(), from + (anchor - from) * Smoothstep(0.0f, 1.0f, 0.99f), 1e-4f);
    EXPECT_TRUE(scene->rigTween->Ready);
    world.Clock().timeScale = 1.0f;
    Frame(0.011);
    ExpectNear(RigPosition(), anchor, 1e-5f);
}

TEST_F(Shots, TheDodgeViewTakesLongerInRealTimeUnderSlowMotion) {
    world.Clock().timeScale = 0.5f;
    director().TweenToDodgeCamera();
    const Vec3 anchor = director().DodgeCamTransform->GetTransform().Position();
    Frame(0.25);
    for (int i = 0; i < 7; ++i) {
        Frame(0.25);  // 1.75 s of real time, 0.875 s of game time
    }
    EXPECT_TRUE(scene->rigTween->Ready);
    EXPECT_GT(Length(RigPosition() - anchor), 1e-3f);
    Frame(0.25);
    ExpectNear(RigPosition(), anchor, 1e-5f);
}

TEST_F(Shots, TheShoulderViewJumpsMostOfTheWayThenSettlesOverThreeTenthsOfASecond) {
    director().SwitchToTigerRoarCamera();
    runner.RunFrames(2);
    const Vec3 from = RigPosition();
    const ShoulderPose view = ShoulderViewOfTheStartingPlaces();
    director().calls.clear();

    director().SwitchToShoulderCamera();
    ASSERT_EQ(director().Names(), (std::vector<std::string>{"DisableLayeredCamera", "SetVignetting(false)"}));
    EXPECT_TRUE(director().calls.back().shoulderOn) << "the follow is on before the vignette goes";
    EXPECT_FALSE(Layered());

    // The follow is on at once, yet the tween has the last word while it runs.
    Frame(0.1);
    ExpectNear(RigPosition(), from + (view.position - from) * 0.784f, 1e-4f);
    Frame(0.1);
    ExpectNear(RigPosition(), from + (view.position - from) * Smoothstep(0.0f, 1.0f, 0.8f), 1e-4f);
    Frame(0.1);
    EXPECT_TRUE(scene->rigTween->Ready);
    Frame(0.1);
    EXPECT_FALSE(scene->rigTween->Ready);
    ExpectNear(RigPosition(), view.position, 1e-5f);
    ExpectSameRotation(RigRotation(), view.rotation);

    // From then on the follow keeps the rig behind the hero as it walks: a quarter of the way
    // round, the rig stands straight behind the hero seen from the tiger's side.
    scene->hero->GetTransform().localPosition = {-3.0f, 0.0f, 0.0f};
    runner.RunFrames(1);
    ExpectNear(RigPosition(), {-3.0f, 1.018f, -2.5f});
}

TEST_F(Shots, TheTweenedShoulderViewAimsWhereTheFightersWereAndFollowsOnlyOnceTheWholeDurationHasGone) {
    // The hero's roll after a strike: the front shot, then TweenToShoulderCamera(0.1, 1.5).
    director().SwitchToFrontCamera();
    director().SetVignetting(true);
    runner.RunFrames(2);
    const ShoulderPose aimed = scene->shoulder->GetShoulderPositionAndRotation();
    HeroRunner().StartRoutine(director().TweenToShoulderCamera(0.1f, 1.5f));
    EXPECT_FALSE(Layered());
    // The fighters move on during the wait; the move keeps its first aim.
    scene->hero->GetTransform().localPosition = {0.0f, 0.0f, -2.0f};
    runner.RunFrames(84);  // 1.4 s: the move of 1.5 − 0.1 s is on its last frame
    EXPECT_TRUE(scene->rigTween->Ready);
    runner.RunFrames(1);
    EXPECT_FALSE(scene->rigTween->Ready);
    ExpectNear(RigPosition(), aimed.position, 1e-5f);
    EXPECT_FALSE(ShoulderOn());
    EXPECT_TRUE(VignetteOn());
    runner.RunFrames(4);  // 1.483 s
    EXPECT_FALSE(ShoulderOn());
    runner.RunFrames(2);  // past 1.5 s: the whole duration
    EXPECT_TRUE(ShoulderOn());
    EXPECT_FALSE(VignetteOn());
    runner.RunFrames(1);
    ExpectNear(RigPosition(), scene->shoulder->GetShoulderPositionAndRotation().position);
    EXPECT_GT(Length(RigPosition() - aimed.position), 0.5f);
}

TEST_F(Shots, TheTweenedShoulderViewStopsWithTheObjectThatRunsIt) {
    director().SwitchToFrontCamera();
    runner.RunFrames(2);
    TigerRunner().StartRoutine(director().TweenToShoulderCamera(0.0f, 2.0f));
    runner.RunSeconds(1.0);
    scene->tiger->SetActive(false);
    runner.RunSeconds(1.5);
    EXPECT_FALSE(ShoulderOn());
}

TEST_F(Shots, TheArenaViewsStandInTheMiddleLevelWithTheHeroOrTowardsTheTigersSide) {
    scene->hero->GetTransform().localPosition = {3.0f, 0.0f, 0.0f};
    director().SetVignetting(true);
    director().EnableLayeredCamera();
    director().SwitchToArenaHeroCamera();
    EXPECT_FALSE(Layered());
    EXPECT_FALSE(ShoulderOn());
    ExpectNear(RigPosition(), {0.0f, 1.0f, 0.0f});
    // Level: the hero's feet are 1 unit below, but the rig does not look down.
    ExpectNear(rig().Forward(), {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(VignetteOn());

    // The tiger's side of the arena is taken from the centre, not from where the rig stands.
    scene->arena->ArenaCenter = {0.0f, 0.0f, 3.0f};
    scene->tiger->GetTransform().localPosition = {3.0f, 0.5f, 3.0f};
    director().SwitchToArenaTigerCamera();
    ExpectNear(RigPosition(), {0.0f, 1.0f, 0.0f});
    ExpectNear(rig().Forward(), {1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(ShoulderOn());
    EXPECT_FALSE(Layered());
}

TEST_F(Shots, TrackingTurnsTheRigToTheHeroEveryFrameWithoutMovingIt) {
    director().SwitchToArenaHeroCamera();
    director().EnableLayeredCamera();
    director().SwitchToShoulderCamera();
    Settle();
    director().TrackHero();
    EXPECT_FALSE(Layered());
    EXPECT_FALSE(ShoulderOn());
    EXPECT_TRUE(director().IsTrackingHero);
    const Vec3 standing = RigPosition();
    for (const Vec3 hero : {Vec3{3.0f, 0.0f, 0.0f}, Vec3{-2.0f, 0.4f, 2.0f}}) {
        scene->hero->GetTransform().localPosition = hero;
        runner.RunFrames(1);
        ExpectNear(RigPosition(), standing);
        const Vec3 level = Normalize(Vec3{hero.x - standing.x, 0.0f, hero.z - standing.z});
        ExpectNear(rig().Forward(), level, 1e-4f);
    }
    director().StopTracking();
    const Quat held = RigRotation();
    scene->hero->GetTransform().localPosition = {0.0f, 0.0f, -3.0f};
    runner.RunFrames(1);
    ExpectSameRotation(RigRotation(), held);
}

TEST_F(Shots, TheTigersZoomHoldsThirtyDegreesUntilItIsReset) {
    world.Clock().timeScale = 1.0f;
    director().SetFOV(30.0f, 0.0f, 1.5f);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25);  // 0.75 s: halfway along smoothstep
    }
    EXPECT_NEAR(scene->mainCamera->fieldOfView, 45.0f, 1e-3f);
    EXPECT_TRUE(director().IsFOVTweening);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25);
    }
    EXPECT_FLOAT_EQ(scene->mainCamera->fieldOfView, 30.0f);
    EXPECT_FALSE(director().IsFOVTweening);
    runner.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(scene->mainCamera->fieldOfView, 30.0f);
    director().ResetFOV();
    EXPECT_FLOAT_EQ(scene->mainCamera->fieldOfView, 60.0f);
    EXPECT_FALSE(director().IsFOVTweening);
}

TEST_F(Shots, AZoomStartsFromTheFieldOfViewItFindsAndCanStartPartWay) {
    scene->mainCamera->fieldOfView = 50.0f;
    director().SetFOV(30.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(director().FOVStartAmount, 50.0f);
    Frame(0.25);  // 0.75 of the zoom
    EXPECT_NEAR(scene->mainCamera->fieldOfView, Smoothstep(50.0f, 30.0f, 0.75f), 1e-3f);
}

TEST_F(Shots, AfterTheHerosDeathTheRigTweenStaysOffUntilTheTigersVictory) {
    // The hero dies: the view from the middle of the arena, tween and follow both off.
    scene->hero->GetTransform().localPosition = {-3.0f, 0.0f, 0.0f};
    director().EnableLayeredCamera();
    director().calls.clear();
    director().SwitchToHeroDieCamera();
    ASSERT_EQ(director().Names(), (std::vector<std::string>{"DisableLayeredCamera", "DisableTween"}));
    EXPECT_FALSE(ShoulderOn());
    EXPECT_FALSE(scene->rigTween->IsEnabled());
    ExpectNear(RigPosition(), {0.0f, 1.0f, 0.0f});
    ExpectNear(rig().Forward(), {-1.0f, 0.0f, 0.0f});

    // A tween asked for now does not move the rig...
    director().TweenToDodgeCamera();
    runner.RunSeconds(1.5);
    ExpectNear(RigPosition(), {0.0f, 1.0f, 0.0f});
    // ...and a shoulder view only turns the follow on, which then places the rig itself.
    director().SwitchToShoulderCamera();
    runner.RunFrames(1);
    ExpectNear(RigPosition(), scene->shoulder->GetShoulderPositionAndRotation().position);
    EXPECT_FALSE(scene->rigTween->IsEnabled());

    // 2 s later, the tiger's victory switches the tween back on and reaches the roar view.
    director().SwitchToTigerVictoryCamera();
    EXPECT_TRUE(scene->rigTween->IsEnabled());
    EXPECT_TRUE(Layered());
    runner.RunFrames(2);
    ExpectNear(RigPosition(), director().TigerRoarCamTransform->GetTransform().Position(), 1e-5f);
}

TEST_F(Shots, TheTigersDeathIsWatchedFromBesideTheCentreThenFromItsSideOverTwoSeconds) {
    // The tiger at (0, 0, 3): first beside the centre at (2, 1, 0), aimed 1 above it; then round
    // to 1 unit out towards it, 2 to the side and 2 up, at (−2, 2, 1), still aimed 1 above it.
    director().EnableLayeredCamera();
    director().SwitchToTigerDieCamera();
    EXPECT_FALSE(Layered());
    EXPECT_FALSE(ShoulderOn());
    const Vec3 start{2.0f, 1.0f, 0.0f};
    const Vec3 end{-2.0f, 2.0f, 1.0f};
    ExpectNear(RigPosition(), start);
    ExpectNear(rig().Forward(), Normalize(Vec3{-2.0f, 0.0f, 3.0f}));
    Frame(0.25);
    ExpectNear(RigPosition(), start);
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
    }
    ExpectNear(RigPosition(), (start + end) * 0.5f, 1e-4f);
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
    }
    ExpectNear(RigPosition(), end, 1e-5f);
    ExpectNear(rig().Forward(), Normalize(Vec3{2.0f, -1.0f, 2.0f}), 1e-4f);
    EXPECT_FALSE(scene->rigTween->Ready);
}

TEST_F(Shots, LayeredModeHandsTheBackgroundToTheSecondCamera) {
    director().EnableLayeredCamera();
    EXPECT_TRUE(scene->bgCamera->IsEnabled());
    EXPECT_EQ(scene->mainCamera->layerMask, Camera::LayerBit(BareArena::FighterLayer));
    EXPECT_EQ(scene->mainCamera->clearMode, ClearMode::DepthOnly);
    // What the two cameras draw between them: the background camera the arena, the main one the
    // fighters over it.
    EXPECT_TRUE(scene->mainCamera->Sees(*scene->hero));
    EXPECT_FALSE(scene->mainCamera->Sees(*scene->arenaObject));
    EXPECT_TRUE(scene->bgCamera->Sees(*scene->arenaObject));
    director().DisableLayeredCamera();
    EXPECT_FALSE(scene->bgCamera->IsEnabled());
    EXPECT_EQ(scene->mainCamera->layerMask, Camera::AllLayers);
    EXPECT_EQ(scene->mainCamera->clearMode, ClearMode::SolidColor);
}

TEST_F(Shots, TheEffectSwitchesShowAndHideTheirObjects) {
    director().SetFocusFX(true);
    EXPECT_TRUE(director().FocusFx->ActiveSelf());
    director().SetFocusFX(false);
    EXPECT_FALSE(director().FocusFx->ActiveSelf());
    director().SetVignetting(true);
    EXPECT_GT(scene->vignette->Strength(), 0.0f);
    director().SetVignetting(false);
    EXPECT_EQ(scene->vignette->Strength(), 0.0f);
    // The flash hides itself; the director only shows it.
    director().BlackFlash();
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
}

}  // namespace
}  // namespace kestrava
