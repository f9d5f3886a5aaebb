/*
 * Loads the normal and endless match scenes by name, drives them frame by frame with no screen,
 * and checks what the player's swipes and button presses lead to. A test saves a hero level, loads
 * a scene, sets the tiger's tuning, runs frames until a state or log line appears, then checks
 * health, panels, time scale and the order of the messages. The level has to be saved before the
 * load, because it decides whether the lessons are played. The log is shared state: a test clears
 * it when only lines from that moment on may count. Fixtures build on each other, from the plain
 * scene to one tiger leap or one hero strike timed step by step.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "arena/Arena.h"
#include "arena/HealthUI.h"
#include "camera/CameraManager.h"
#include "camera/Shoulder.h"
#include "common/BareArena.h"
#include "common/MatchStory.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "hero/AnimationEventHandler.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/Assets.h"
#include "scenes/MatchScene.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/Scenes.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"

// The match scenes as the game loads them by name, played headless with scripted fingers.
namespace kestrava::testing {
namespace {

class MatchScene : public MatchStory {
protected:
    // Runs until the tiger's leap is over and both fighters stand idle again after the restart.
    bool UntilBothAreIdleAgain() {
        // The states alone would end this wait at once if it began before either fighter had
        // moved. The log line demands that the hero has entered idle since the log was last
        // cleared, so a caller starting from idle clears the log first. The limit is 1200 frames,
        // 20 s at 60 frames a second.
        return Play(
            [&] { return Log::Contains("Hero => idle") && hero->State == "idle" && tiger->State == "idle"; },
            60 * 20);
    }
};

// The parameter is the scene's name, used to load the scene and, in the suite below, to name the
// test.
class EitherMatchScene : public MatchScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(EitherMatchScene, LoadsByNameWithNoFaultInTheLogAndEveryReferenceSet) {
    // Level 1 rather than 0: a level 0 hero gets the walking lesson, which holds the tiger back.
    SaveHeroLevel(1);
    Load(GetParam(), 30);
    EXPECT_EQ(world.Scenes().ActiveScene(), GetParam());
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
    // The parameter is wrapped in a string_view so that characters are compared, not the addresses
    // of two literals.
    EXPECT_EQ(arena->IsEndlessMode(), std::string_view(GetParam()) == SceneNames::Endless);

    // What the arena reads.
    for (GameObject* object : {arena->Wind,
                               arena->Hero,
                               arena->Tiger,
                               arena->WalkHelpText,
                               arena->WalkHelpIndicator,
                               arena->AttackHelpIndicator,
                               arena->DodgeHelpIndicator,
                               arena->AttackHelpFeedback,
                               arena->AttackDisabledFeedback,
                               arena->DodgeLeftHelpFeedback,
                               arena->DodgeRightHelpFeedback,
                               arena->DodgeMessage,
                               arena->StalemateHelpText,
                               arena->EndlessModeScoreObject,
                               arena->EndlessModeLocket,
                               arena->StalemateUIObject,
                               arena->StalemateSoundSource,
                               arena->StalemateTapSoundSource,
                               arena->StalemateAfterSoundSource,
                               arena->EndlessShareObject,
                               arena->PauseUI,
                               arena->AdPromptUI,
                               arena->AdSaveUI}) {
        // EXPECT lets the loop go on after a null, so one run reports each unset reference.
        EXPECT_NE(object, nullptr);
    }
    // Identity, not just presence: the arena has to hold the very input controller that receives
    // the scripted swipes.
    EXPECT_EQ(arena->HeroController, input);
    EXPECT_NE(arena->HeroHealthUI, nullptr);
    EXPECT_NE(arena->TigerHealthUI, nullptr);
    EXPECT_NE(arena->StalemateUIImage, nullptr);
    EXPECT_NE(arena->A, nullptr);
    // The braces turn the constant into the unsigned type of size() and would refuse a negative
    // value at compile time.
    EXPECT_EQ(arena->HeroHealthUI->Slots.size(), std::size_t{MatchSceneValues::HealthSlots});
    EXPECT_EQ(arena->TigerHealthUI->Slots.size(), std::size_t{MatchSceneValues::HealthSlots});
    // Strictly less, so that each pair of limits leaves a real range between them.
    EXPECT_LT(arena->StalemateTapSoundPitchMin, arena->StalemateTapSoundPitchMax);
    EXPECT_LT(arena->StalemateTigerDecrementMin, arena->StalemateTigerDecrementMax);

    // What the camera director reads.
    for (GameObject* object :
         {director->HeroHeadTransform, director->IdleCamera, director->DodgeCamTransform,
          director->TigerRoarCamTransform, director->HeroStalemateCam, director->TigerStalemateCam,
          director->TigerFailStalemateCam, director->HurtOverlay, director->ClawMark, director->BiteMark,
          director->StalemateFlash, director->FocusFx, director->GameOverText, director->GameWinText,
          director->EndlessGameOverObject, director->EndlessGameOverShareButton,
          director->EndlessGameOverScoreBg, director->EndlessGameOverNoScoreBg}) {
        EXPECT_NE(object, nullptr);
    }
    EXPECT_NE(director->MainCamera, nullptr);
    EXPECT_NE(director->BgCamera, nullptr);
    EXPECT_NE(director->EndlessGameOverScoreText, nullptr);
    EXPECT_NE(director->IdleCameraShoulderScript, nullptr);
    EXPECT_NE(director->IdleCameraTweenTransformScript, nullptr);
    for (const auto* anchors :
         {&director->StabCamTransforms, &director->FrontCamTransforms, &director->JumpAttackCamTransforms}) {
        // The list holds pointers to the anchor lists, so the director's own containers are
        // measured without copying them.
        EXPECT_EQ(anchors->size(), 2u);
    }
    EXPECT_EQ(director->TigerSlashes.size(), 3u);
    EXPECT_EQ(director->TigerStalemateSlashes.size(), 2u);
    EXPECT_FALSE(director->HideOnGameComplete.empty());

    // What the fighters found at their start: each other, their models' animators, their own
    // places, and the relays on their models.
    EXPECT_EQ(hero->TigerScript, tiger);
    // The link has to run both ways: the hero holds this tiger, and the tiger holds this hero and
    // the arena's hero object.
    EXPECT_EQ(tiger->HS, hero);
    EXPECT_EQ(tiger->HT, arena->Hero);
    // Asserted rather than expected, because the lines below go through these animators and their
    // graphs; a null would crash the run instead of failing the test.
    ASSERT_NE(hero->Anim, nullptr);
    ASSERT_NE(tiger->Anim, nullptr);
    ASSERT_NE(hero->Anim->Graph(), nullptr);
    ASSERT_NE(tiger->Anim->Graph(), nullptr);
    // The game's own graphs, from the asset folder.
    EXPECT_NE(hero->Anim->Graph()->fileName.find("hero.json"), std::string::npos);
    // Matched as a part of the name, so the folder in front of it does not matter.
    EXPECT_NE(tiger->Anim->Graph()->fileName.find("tiger.json"), std::string::npos);
    // Addresses are compared: a fighter has to move the same object that the arena refers to, not
    // another one with equal values.
    EXPECT_EQ(hero->T, &arena->Hero->GetTransform());
    EXPECT_EQ(tiger->T, &arena->Tiger->GetTransform());
    EXPECT_NE(hero->Trail, nullptr);
    // The relay is looked up on the animator's own object, not on the fighter's root, so a relay
    // placed elsewhere in the hierarchy fails here.
    EXPECT_NE(hero->Anim->GetGameObject().GetComponent<AnimationEventHandler>(), nullptr);
    EXPECT_NE(tiger->Anim->GetGameObject().GetComponent<TigerAnimationEventHandler>(), nullptr);
    for (const auto* sound :
         {hero->HurtSoundSource, hero->SwishSoundSource, hero->DodgeSoundSource, hero->SlowmoSoundSource,
          hero->MultislashSoundSource, hero->WinSoundSource, tiger->HitSoundSource, tiger->HurtSoundSource,
          tiger->CautiousSoundSource, tiger->AttackSoundSource, tiger->RoarSoundSource,
          tiger->MultiHitSoundSource, tiger->MultiAttackSoundSource}) {
        EXPECT_NE(sound, nullptr);
    }
    EXPECT_NE(world.Find("HeroStartingPosition"), nullptr);
    EXPECT_NE(world.Find("TigerStartingPosition"), nullptr);
}

// One instantiation covers the whole suite, including the TEST_P that follows it, so each of them
// runs once for Game and once for Endless. The lambda puts the scene's name into the test's name,
// where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, EitherMatchScene, ::testing::Values("Game", "Endless"),
                         [](const auto& param) { return std::string(param.param); });

TEST_P(EitherMatchScene, PutsBothFightersOnTheirStartingPointsFacingEachOther) {
    SaveHeroLevel(1);
    Load(GetParam(), 10);
    // World positions are read after ten frames, a sixth of a second, so this also shows that
    // nothing moved the fighters off their points as the scene started.
    const Vec3 heroAt = arena->Hero->GetTransform().Position();
    const Vec3 tigerAt = arena->Tiger->GetTransform().Position();
    const Vec3 heroStart = world.Find("HeroStartingPosition")->GetTransform().Position();
    const Vec3 tigerStart = world.Find("TigerStartingPosition")->GetTransform().Position();
    EXPECT_NEAR(Length(heroAt - heroStart), 0.0f, 1e-3f);
    EXPECT_NEAR(Length(tigerAt - tigerStart), 0.0f, 1e-3f);
    // Each looks straight at the other.
    const Vec3 heroForward = arena->Hero->GetTransform().Rotation() * Vec3::Forward();
    const Vec3 tigerForward = arena->Tiger->GetTransform().Rotation() * Vec3::Forward();
    // Both vectors have length one, so the dot product is the cosine of the angle between them:
    // 0.999 allows about 2.6 degrees. Facing away would give -1.
    EXPECT_GT(Dot(heroForward, Normalize(tigerAt - heroAt)), 0.999f);
    EXPECT_GT(Dot(tigerForward, Normalize(heroAt - tigerAt)), 0.999f);
}

TEST_F(MatchScene, ALevelOnePlayersTigerStartsItsDecisionLoopWithNoLesson) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    // The decision loop starts some time after the load, so the test waits up to 300 frames for it
    // instead of checking a fixed frame.
    ASSERT_TRUE(runner.RunUntil([&] { return tiger->NextAIUpdateEnabled; }, 60 * 5));
    EXPECT_FALSE(arena->WalkHelpText->ActiveSelf());
    EXPECT_TRUE(input->MovementEnabled);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
}

TEST_F(MatchScene, ANewPlayersFirstMatchHoldsTheTigerBackWhileTheWalkHintsHandsTakeTurns) {
    SaveHeroLevel(0);
    Load(SceneNames::Game);
    ASSERT_TRUE(runner.RunUntil([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60 * 10));
    // The hands are shown in turn, so one of them is inactive at this moment; the lookup has to
    // include inactive objects.
    GameObject* right = world.FindIncludingInactive("WalkRightHand");
    GameObject* left = world.FindIncludingInactive("WalkLeftHand");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    // The hint starts on the right; each hand's tap hands over to the other side.
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_FALSE(left->ActiveSelf());
    // Waiting for the left hand and then for the right one again covers a full round, so a hint
    // that switched sides once and stopped would fail.
    ASSERT_TRUE(runner.RunUntil([&] { return left->ActiveSelf(); }, 60 * 3));
    EXPECT_FALSE(right->ActiveSelf());
    ASSERT_TRUE(runner.RunUntil([&] { return right->ActiveSelf(); }, 60 * 3));
    // Checked after the full round of the hands: the tiger is still held back while the hint goes
    // on, not merely at its start.
    EXPECT_FALSE(tiger->NextAIUpdateEnabled);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, AnEndlessRunLoadedAfterANormalMatchHasItsOwnArenaAndOneMusic) {
    SaveHeroLevel(1);
    Load(SceneNames::Game, 10);
    // Guards the test's premise: without a normal arena first, the endless check below would prove
    // nothing about the change of scene.
    ASSERT_FALSE(arena->IsEndlessMode());
    Load(SceneNames::Endless, 10);
    EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Endless);
    EXPECT_TRUE(arena->IsEndlessMode());
    // After the second load the fighters have to be linked to each other, not to a fighter of the
    // scene that was left.
    EXPECT_EQ(tiger->HS, hero);
    EXPECT_EQ(hero->TigerScript, tiger);
    // The music runs on through the change: one manager, still answering the mute switch.
    int managers = 0;
    // Managers are counted by object name over the whole world. A count of 2 would mean the second
    // scene added its own beside the one that lived on, and 0 that the music ended with the first
    // scene.
    for (const auto& object : world.Objects()) {
        managers += object->name == MusicManager::ObjectName ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    // Called after the change of scene, and given one frame, so that a fault it causes shows in
    // the log lines checked next.
    Common::CheckSoundMute();
    runner.RunFrames(1);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, AFighterGraphMissingFromTheAssetFolderIsNamedInTheLogAndTheSceneStillRuns) {
    // The asset folder is a setting outside the fixture, so its value is kept here to be put back.
    const std::string folder = AssetFolder();
    SetAssetFolder(dataFolder.Path());
    // Both paths are built while the other folder is set, so they match the names the scene will
    // fail to load and report.
    const std::string heroGraph = AssetPath("animation/hero.json");
    const std::string tigerGraph = AssetPath("animation/tiger.json");
    SaveHeroLevel(1);
    // The normal match's builder is registered under a name of its own, which leaves the Game
    // entry as it is and still loads through the scene list.
    world.Scenes().Register("EmptyAssets", BuildGameScene);
    world.Scenes().LoadScene("EmptyAssets");
    runner.RunFrames(30);
    // Put back before the checks: the ASSERT below returns from the test when it fails, and later
    // tests would then look for their assets in the wrong folder.
    SetAssetFolder(folder);
    EXPECT_TRUE(Log::Contains("Animation graph " + heroGraph + " not loaded"));
    EXPECT_TRUE(Log::Contains("Animation graph " + tigerGraph + " not loaded"));
    // The scene was loaded directly, not through the fixture's Load, so the arena is taken from
    // its static instance.
    ASSERT_NE(Arena::instance, nullptr);
    EXPECT_EQ(Arena::instance->HeroHealth, 100);
}

// The controls the scene binds, pressed as a tap presses them.
bool Press(World& world, std::string_view control) {
    // Inactive objects are found too, so whether a hidden control may be pressed is left to the
    // button itself.
    GameObject* object = world.FindIncludingInactive(control);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    // False for an unknown name, for an object without a Button, and when the button reports that
    // it was not pressed; callers assert on it so that a renamed control fails at the press.
    return button && button->Press();
}

TEST_F(MatchScene, ThePauseButtonStopsTheMatchAndThePanelsContinueResumesIt) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    ASSERT_TRUE(Press(world, "PauseButton"));
    runner.RunFrames(1);
    EXPECT_TRUE(arena->GamePaused);
    EXPECT_TRUE(arena->PauseUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    // Frames go on while the time scale is 0, only game time stands still, so the panel can be
    // pressed and the match resumed from within the pause.
    ASSERT_TRUE(Press(world, "PauseContinue"));
    runner.RunFrames(1);
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, ThePausePanelsExitGoesToTheMenuThroughTheLoadingScreen) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    ASSERT_TRUE(Press(world, "PauseButton"));
    runner.RunFrames(1);
    // Until the menu is built, a bare stand-in shows where the exit leads.
    if (!world.Scenes().Has(SceneNames::Menu)) {
        // Registered only when the name is free, so a real menu is not replaced.
        world.Scenes().Register(std::string(SceneNames::Menu), [](World&) {});
    }
    ASSERT_TRUE(Press(world, "PauseExit"));
    runner.RunFrames(1);
    // The clock belongs to the world, not to the scene: a pause left at 0 would carry over into
    // the loading screen and the menu.
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Loading);
    // The match's objects are gone from here on, so the rest of the test reads only the world and
    // its scene list.
    EXPECT_FALSE(SceneStillRuns()) << "the match is gone";
    // Waits for any scene but the loading screen and names the expected one afterwards, so a wrong
    // destination is reported by name rather than as a timeout.
    ASSERT_TRUE(runner.RunUntil([&] { return world.Scenes().ActiveScene() != SceneNames::Loading; }, 3 * 60));
    EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Menu);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, ALostStalematesSecondClawShowsMirroredForItsOwnSecondAtEveryFrameAlignment) {
    // The claw mark hides itself a second after it shows, the moment the second claw comes: the
    // second claw must get a second of its own whichever comes first within that frame.
    for (int alignment = 0; alignment < 6; ++alignment) {
        // Adds the alignment to each failure message in this pass; otherwise the six passes could
        // not be told apart.
        SCOPED_TRACE("frames before the wound: " + std::to_string(alignment));
        // Each pass loads the match anew, so a claw left over from one alignment cannot affect the
        // next.
        SaveHeroLevel(1);
        Load(SceneNames::Game);
        tiger->NextAIUpdateEnabled = false;  // nothing but the wound shows a claw
        runner.RunFrames(alignment);
        GameObject& claw = *director->ClawMark;
        // Only the camera's effect is triggered, by its message; no leap or contest has to be
        // played, which keeps the moment of the wound exact.
        director->GetGameObject().SendMessage(CameraManager::StalemateHurtEffectMessage);
        const double woundAt = world.Clock().time;
        // The moments (seconds after the wound) at which the claw was not as it should be.
        std::vector<double> wrongFirst;
        // Moments are collected instead of checked one by one, so a failure lists when the claw
        // was wrong, and an empty list means the whole stretch was right.
        std::vector<double> wrongSecond;
        std::vector<double> stillShown;
        // Two claws of one second each, plus half a second to see that the second one goes.
        while (world.Clock().time - woundAt < 2.5) {
            runner.RunFrames(1);
            const double since = world.Clock().time - woundAt;
            const bool shown = claw.ActiveInHierarchy();
            const float side = claw.GetTransform().localScale.x;
            // The stretches leave 0.05 s, three frames, free on each side of the changes at 1 s
            // and 2 s. At 0.5 s the claw must show with scale 1, at 1.5 s with -1, at 2.3 s not at
            // all; at 1.02 s nothing is judged, as the change may fall on either side of it.
            if (since < 0.95 && !(shown && side == 1.0f)) {
                wrongFirst.push_back(since);
            } else if (since > 1.05 && since < 1.95 && !(shown && side == -1.0f)) {
                wrongSecond.push_back(since);
            } else if (since > 2.05 && shown) {
                stillShown.push_back(since);
            }
        }
        EXPECT_EQ(wrongFirst, std::vector<double>{}) << "the first claw, as it is";
        EXPECT_EQ(wrongSecond, std::vector<double>{}) << "the second claw, mirrored";
        EXPECT_EQ(stillShown, std::vector<double>{}) << "the second claw hides itself after its second";
        EXPECT_EQ(FaultLines(), std::vector<std::string>{});
    }
}

// One tiger attack, end to end.
class TigerAttack : public MatchScene {
protected:
    // Leaves the hero idle, unable to move and not yet dodging, at the frame the tiger's attack
    // begins. It returns void because googletest's ASSERT macros need that.
    void UntilTheTigerAttacks() {
        SaveHeroLevel(1);
        Load(SceneNames::Game);
        tiger->AttackFrequency = 1.0f;
        ASSERT_TRUE(runner.RunUntil([&] { return tiger->State == "attacking"; }, 60 * 15));
        EXPECT_EQ(hero->State, "idle");
        EXPECT_FALSE(input->MovementEnabled);
    }
};

TEST_F(TigerAttack, ASidewaysSwipeInTheDodgeWindowDodgesTheLeapAndBothAreRestarted) {
    UntilTheTigerAttacks();
    // The swipe has to wait for the window: the attack state begins well before a sideways swipe
    // counts as a dodge.
    ASSERT_TRUE(runner.RunUntil([&] { return input->SwipeDodgeEnabled; }, 60 * 5));
    Swipe({140.0f, 0.0f});
    // One swipe queues exactly one dodge. The hero does not dodge at once, which is why the state
    // is waited for separately.
    ASSERT_EQ(hero->DodgeQueue, 1);
    ASSERT_TRUE(runner.RunUntil([&] { return hero->State == "dodging"; }, 60 * 3));
    // Cleared while the hero is dodging, so the idle line that the next wait looks for can only
    // come from the end of this dodge.
    Log::Clear();
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(arena->HeroHealth, 100);
    EXPECT_TRUE(input->MovementEnabled);
    EXPECT_FALSE(input->SwipeDodgeEnabled);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(TigerAttack, WithoutASwipeTheLeapHurtsTheHeroThroughTheArenaAndBothAreRestarted) {
    UntilTheTigerAttacks();
    ASSERT_TRUE(runner.RunUntil([&] { return hero->State == "hurting"; }, 60 * 5));
    EXPECT_EQ(arena->HeroHealth, 100 - MatchSceneValues::HeroDamage);
    // The hero's bar has lost slots and the tiger's is still full, so the wound reached the right
    // bar.
    EXPECT_LT(BareArena::ShownSlots(*arena->HeroHealthUI), MatchSceneValues::HealthSlots);
    EXPECT_EQ(BareArena::ShownSlots(*arena->TigerHealthUI), MatchSceneValues::HealthSlots);
    EXPECT_TRUE(LogInOrder({"Tiger => attacking", "Hero => hurting"}));
    EXPECT_TRUE(director->ClawMark->ActiveSelf());
    ASSERT_TRUE(UntilBothAreIdleAgain());
    // Checked again after the restart: one leap takes health once, from 100 to 79, and the restart
    // does not give it back.
    EXPECT_EQ(arena->HeroHealth, 100 - MatchSceneValues::HeroDamage);
    // The claw mark went by itself.
    EXPECT_FALSE(director->ClawMark->ActiveSelf());
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// The same leap told message by message, in the order the fighters and the arena pass it on: the
// tiger decides and tells the hero, its crouch tells the hero to get ready, the dodge view comes
// 0.11 s later and the dodge window 0.5 s after that, the leap starts, and after the recovery both
// fighters report ready and the arena restarts the hero, then the tiger.
class TigerAttackInOrder : public TigerAttack {
protected:
    // Plays the attack up to the dodge window, noting when the crouch reached the hero, when the
    // camera left its shoulder follow for the dodge view and when the window opened.
    void UntilTheDodgeWindow() {
        SaveHeroLevel(1);
        Load(SceneNames::Game);
        EchoMessages();
        tiger->AttackFrequency = 1.0f;
        ASSERT_TRUE(Play(
            [&] {
                const double now = world.Clock().time;
                // The first frame at which the message is in the log is kept; the negative start
                // value stops later frames from overwriting it.
                if (preparingAt < 0.0 && Log::Contains("Hero heard TigerPreparingAttack")) {
                    preparingAt = now;
                }
                // The shoulder follow being switched off is the sign of the dodge view. It counts
                // only after the crouch, so an earlier switch could not be mistaken for it.
                if (preparingAt >= 0.0 && dodgeViewAt < 0.0 &&
                    !director->IdleCameraShoulderScript->IsEnabled()) {
                    dodgeViewAt = now;
                }
                return input->SwipeDodgeEnabled;
            },
            60 * 15));
        windowAt = world.Clock().time;
        // A moment that was not seen is still -1 and would make the differences below meaningless,
        // so both are checked first.
        ASSERT_GE(preparingAt, 0.0);
        ASSERT_GE(dodgeViewAt, 0.0);
        // Times are read once per frame, so each may be up to a frame late; the tolerance of 1.5
        // frames is 0.025 s.
        EXPECT_NEAR(dodgeViewAt - preparingAt, 0.11, 1.5 / 60.0);
        // 0.11 s to the dodge view and 0.5 s more to the window, measured from the crouch and not
        // from the noted view, so the rounding of the first step does not add to the second.
        EXPECT_NEAR(windowAt - preparingAt, 0.61, 1.5 / 60.0);
        EXPECT_TRUE(LogInOrder({"Hero heard TigerStateChanged(attacking)", "Tiger => attacking",
                                "Hero heard TigerPreparingAttack", DodgeWindowOpens}))
            << LogFrom("Tiger => attacking");
    }

    // Game times in seconds, with -1 for not seen yet; the clock does not go below 0, so the two
    // cannot be confused.
    double preparingAt = -1.0;
    double dodgeViewAt = -1.0;
    double windowAt = -1.0;
};

TEST_F(TigerAttackInOrder, ADodgedLeapPassesItsMessagesInTheOrderOfTheExchange) {
    UntilTheDodgeWindow();
    SwipeRight();
    ASSERT_TRUE(UntilBothAreIdleAgain());
    // The hero dodges before the leap starts, the window closes only once the leap is under way,
    // and the hero is restarted before the tiger.
    EXPECT_TRUE(LogInOrder({DodgeWindowOpens, "Hero => dodging", "Hero heard TigerAttackStart",
                            "Tiger heard JumpAttack_Start", DodgeWindowCloses, "Tiger heard JumpAttack_End",
                            "Tiger reset", "Hero heard RestartAI", "Tiger heard RestartAI"}))
        << LogFrom("Hero heard TigerStateChanged(attacking)");
    EXPECT_FALSE(Log::Contains("HeroHurt"));
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(TigerAttackInOrder, AnUndodgedLeapHurtsTheHeroThroughTheArenaFourTenthsOfASecondIntoIt) {
    UntilTheDodgeWindow();
    double leapAt = -1.0;
    ASSERT_TRUE(Play(
        [&] {
            // Noted at the first frame that shows the leap's start, while the play goes on until
            // the wound.
            if (leapAt < 0.0 && Log::Contains("Hero heard TigerAttackStart")) {
                leapAt = world.Clock().time;
            }
            return hero->State == "hurting";
        },
        60 * 5));
    // Play has stopped at the frame of the wound, so the clock still reads its time: 0.375 to
    // 0.425 s after the leap started.
    EXPECT_NEAR(world.Clock().time - leapAt, 0.4, 1.5 / 60.0);
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_TRUE(LogInOrder({DodgeWindowOpens, "Hero heard TigerAttackStart", "Tiger heard JumpAttack_Start",
                            DodgeWindowCloses, "Hero => hurting", "HeroHurt", HeroHealthNote(79),
                            "Tiger heard JumpAttack_End", "Tiger reset", "Hero heard RestartAI",
                            "Tiger heard RestartAI"}))
        << LogFrom("Hero heard TigerStateChanged(attacking)");
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// One hero strike, end to end, from an upward swipe.
TEST_F(MatchScene, AnUpwardSwipeAtFullPowerStrikesAndWoundsATigerThatDoesNotDodge) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    // Full power is needed here: a weak strike is dodged even by a tiger with no dodge skill.
    ASSERT_TRUE(
        runner.RunUntil([&] { return input->MovementEnabled && hero->CurrentPower >= 1.0f; }, 60 * 10));
    Log::Clear();
    Swipe({0.0f, 200.0f});
    ASSERT_TRUE(runner.RunUntil([&] { return hero->State == "attacking"; }, 60));
    ASSERT_TRUE(runner.RunUntil([&] { return arena->TigerHealth < 100; }, 60 * 10));
    EXPECT_EQ(arena->TigerHealth, 100 - MatchSceneValues::TigerDamage);
    EXPECT_TRUE(LogInOrder({"Hero => attacking", "Tiger => cautious", "Tiger => hurt"}));
    // Counts the slash marks shown, whichever of the three was picked, so the check does not
    // depend on the choice.
    const auto slashesShown = [&] {
        return std::count_if(director->TigerSlashes.begin(), director->TigerSlashes.end(),
                             [](const GameObject* slash) { return slash->ActiveSelf(); });
    };
    EXPECT_EQ(slashesShown(), 1);
    ASSERT_TRUE(UntilBothAreIdleAgain());
    // The slash went by itself.
    EXPECT_EQ(slashesShown(), 0);
    // The strike slows time down, so a scale of 1 here shows that the slow motion was ended.
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// The same strike told message by message: the hero tells the tiger it strikes and the tiger turns
// cautious, time slows to 0.01 for one real second, the blow lands on the still cautious tiger
// through the arena, the hero rolls away and places the tiger opposite, and both are restarted.
class StrikeInOrder : public MatchScene {
protected:
    // Strikes at the given power against a tiger that never dodges by skill, and plays until both
    // stand idle again, counting the frames of the slow motion (each is 1/60 s of real time).
    void StrikeAndPlayTheExchange(float power) {
        SaveHeroLevel(1);
        Load(SceneNames::Game);
        EchoMessages();
        tiger->AttackFrequency = 0.0f;
        tiger->DodgeSkill = 0.0f;
        ASSERT_TRUE(Play([&] { return input->MovementEnabled && hero->CurrentPower >= 1.0f; }, 60 * 10));
        // Set after the wait for a full meter and right before the swipe, so the meter has no
        // frames in which to refill from the chosen power.
        hero->CurrentPower = power;
        Log::Clear();
        SwipeUp();
        ASSERT_TRUE(Play(
            [&] {
                // Frames are counted because game time hardly moves here: 60 frames at scale 0.01
                // add only 0.01 s to the clock. The exact comparison expects the scale to be set
                // to this very value, not eased towards it.
                slowFrames += world.Clock().timeScale == 0.01f ? 1 : 0;
                // The tiger's restart closes the exchange, so the log holds the whole order when
                // the play stops.
                return Log::Contains("Tiger heard RestartAI") && hero->State == "idle";
            },
            60 * 20));
    }

    // Adds up over one strike; googletest makes a new fixture for each test, so it starts at 0
    // again.
    int slowFrames = 0;
};

TEST_F(StrikeInOrder, ALandedStrikePassesItsMessagesInTheOrderOfTheExchange) {
    StrikeAndPlayTheExchange(1.0f);
    EXPECT_EQ(arena->TigerHealth, 100 - MatchSceneValues::TigerDamage);
    EXPECT_NEAR(slowFrames, 60, 1);
    // The wound comes after the scale is back at 1, so the blow lands when the slow motion is
    // over, and the hero is restarted before the tiger.
    EXPECT_TRUE(
        LogInOrder({"Hero => attacking", "Tiger => cautious", "Tiger heard PlayerStateChanged(attacking)",
                    TimeScaleNote(0.01f), TimeScaleNote(1.0f), "Tiger => hurt", TigerHealthNote(79),
                    "Tiger heard PlaceAtOppositePosition", "Hero Reset", "Tiger reset",
                    "Hero heard RestartAI", "Tiger heard RestartAI"}))
        << LogFrom("Hero => attacking");
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, AnEndlessStrikeThatWoundsTheTigerWinsALocketShownOnTheScore) {
    SaveHeroLevel(1);
    Load(SceneNames::Endless);
    // The endless tiger may open with a leap: dodge it if it comes.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        // Swipes at each frame the window is open for 480 frames, 8 s, so an opening leap is met
        // whenever it comes.
        if (input->SwipeDodgeEnabled) {
            Swipe({140.0f, 0.0f});
        }
        runner.RunFrames(1);
    }
    // One wound ends an endless run, so a leap that was not dodged would show here and not as a
    // puzzling failure later.
    ASSERT_FALSE(arena->EndlessModeGameOver);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    // Idle is asked for as well, since the hero may still be finishing a dodge from the loop
    // above.
    ASSERT_TRUE(runner.RunUntil(
        [&] { return input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f; },
        60 * 10));
    Swipe({0.0f, 200.0f});
    ASSERT_TRUE(runner.RunUntil([&] { return arena->GetEndlessModeScore() == 1; }, 60 * 10));
    EXPECT_TRUE(arena->EndlessModeLocket->ActiveSelf());
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(arena->GetEndlessModeScore(), 1);
    // Still untouched: the single point came from the strike, with no wound on the way.
    EXPECT_EQ(arena->HeroHealth, 100);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchScene, AWeakStrikeIsAlwaysDodged) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return input->MovementEnabled; }, 60 * 10));
    // With the dodge skill at 0 a full-power strike lands, so the dodge expected below can only
    // come from this low power.
    hero->CurrentPower = 0.3f;
    Log::Clear();
    Swipe({0.0f, 200.0f});
    ASSERT_TRUE(runner.RunUntil([&] { return hero->State == "attacking"; }, 60));
    ASSERT_TRUE(runner.RunUntil([&] { return tiger->State == "dodging"; }, 60 * 10));
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(arena->TigerHealth, 100);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(StrikeInOrder, AWeakStrikeIsDodgedBeforeTheSlowMotionAndWoundsNobody) {
    StrikeAndPlayTheExchange(0.3f);
    EXPECT_EQ(arena->TigerHealth, 100);
    // The slow motion lasts its real second even when the strike misses; the order below shows the
    // dodge beginning before it.
    EXPECT_NEAR(slowFrames, 60, 1);
    EXPECT_TRUE(
        LogInOrder({"Hero => attacking", "Tiger => cautious", "Tiger heard PlayerStateChanged(attacking)",
                    "Tiger => dodging", TimeScaleNote(0.01f), TimeScaleNote(1.0f),
                    "Tiger heard PlaceAtOppositePosition", "Hero heard RestartAI", "Tiger heard RestartAI"}))
        << LogFrom("Hero => attacking");
    EXPECT_FALSE(Log::Contains("Tiger => hurt"));
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// The endless run: its first wound ends it, and the panel's restart starts it over in place.
TEST_F(TigerAttack, AnEndlessRunEndsAtTheFirstWoundAndThePanelsRestartStartsItOver) {
    SaveHeroLevel(1);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    // No video is made ready here, so the wound ends the run at once instead of bringing up the
    // offer.
    ASSERT_TRUE(runner.RunUntil([&] { return arena->EndlessModeGameOver; }, 60 * 20));
    runner.RunFrames(2);
    EXPECT_TRUE(director->EndlessGameOverObject->ActiveSelf());
    // A run without a locket offers no share.
    EXPECT_FALSE(director->EndlessGameOverShareButton->ActiveSelf());
    EXPECT_TRUE(director->EndlessGameOverNoScoreBg->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);

    // Lines from the ended run are dropped, so the fault check below covers the restart alone.
    Log::Clear();
    ASSERT_TRUE(Press(world, "EndlessGameOverRestart"));
    runner.RunFrames(1);
    EXPECT_FALSE(director->EndlessGameOverObject->ActiveSelf());
    EXPECT_FALSE(arena->EndlessModeGameOver);
    EXPECT_EQ(arena->GetEndlessModeScore(), 0);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
    // The run goes on: the tiger decides again.
    ASSERT_TRUE(runner.RunUntil([&] { return tiger->State == "attacking"; }, 60 * 20));
}

// The rewarded continue: the offer's watch control plays the video, and the "saved" panel's
// continue resumes the match with the wound undone.
TEST_F(TigerAttack, TheOffersWatchControlSavesTheHeroAndTheSavedPanelResumesTheMatch) {
    // Made ready before the scene loads. With a video at hand, the wound that would end an endless
    // run brings up the offer instead.
    services.rewardedVideo->SetReady("rewardedVideo", true);
    SaveHeroLevel(1);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return arena->AdPromptUI->ActiveSelf(); }, 60 * 20));
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    ASSERT_TRUE(Press(world, "AdPromptWatch"));
    // The video's results are not held back in this test, so the saved panel comes up within two
    // frames without a separate call to complete it.
    runner.RunFrames(2);
    ASSERT_TRUE(arena->AdSaveUI->ActiveSelf());
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
    ASSERT_TRUE(Press(world, "AdSaveContinue"));
    runner.RunFrames(2);
    EXPECT_FALSE(arena->AdSaveUI->ActiveSelf());
    EXPECT_FALSE(arena->EndlessModeGameOver);
    // Only that time runs again is asked for; the exact scale is left open.
    EXPECT_GT(world.Clock().timeScale, 0.0f);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(TigerAttack, TheOffersDeclineControlEndsTheEndlessRun) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    SaveHeroLevel(1);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return arena->AdPromptUI->ActiveSelf(); }, 60 * 20));
    ASSERT_TRUE(Press(world, "AdPromptDecline"));
    // The run does not have to end in the frame of the press, so up to 5 s of frames are allowed
    // before the panels are checked.
    ASSERT_TRUE(runner.RunUntil([&] { return arena->EndlessModeGameOver; }, 60 * 5));
    runner.RunFrames(2);
    EXPECT_TRUE(director->EndlessGameOverObject->ActiveSelf());
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
}

}  // namespace
}  // namespace kestrava::testing
