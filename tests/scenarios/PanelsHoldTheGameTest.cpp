#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/UiEvents.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "tiger/Tiger.h"

// A panel over the match (the pause panel, the offer of a second chance, the endless game-over
// panel) holds the game: the duel stands still behind it, the hero hears none of the fingers, its
// backdrop takes every tap beside its controls, and whatever the player taps, the match never
// ends up frozen with nothing on the screen that can bring it back.
namespace kestrava::testing {
namespace {

constexpr int MatchFrames = 60 * 60 * 3;

class PanelsHoldTheGame : public MatchStory {
protected:
    // Plays `frames` frames and says whether the game's clock moved meanwhile.
    bool TimeMovesOver(int frames) {
        const double before = world.Clock().time;
        Play([] { return false; }, frames);
        return world.Clock().time > before;
    }
};

TEST_F(PanelsHoldTheGame, AnEndlessRunThatIsOverCannotBePausedAndItsRestartFightsOnAtFullSpeed) {
    SaveHeroLevel(3);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;  // a leap at every decision; the hero never dodges
    ASSERT_TRUE(Play([&] { return arena->EndlessModeGameOver; }, MatchFrames));
    Play([] { return false; }, 2);
    ASSERT_FLOAT_EQ(world.Clock().timeScale, 0.0f);

    // The pause button is still drawn, but the game-over panel's backdrop lies over it, and the
    // arena has nothing to pause after a game over whoever asks.
    const std::optional<Vec2> pauseButton = MiddleOf("PauseButton");
    ASSERT_TRUE(pauseButton.has_value());
    EXPECT_TRUE(UiEvents::Raycast(world, *pauseButton)->GetComponent<Backdrop>());
    TapAt(*pauseButton);
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    arena->TogglePause();
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());

    // A share panel opened over the game-over panel lies on top of it and takes its taps, until
    // the back key closes it.
    const std::optional<Vec2> restart = MiddleOf("EndlessGameOverRestart");
    ASSERT_TRUE(restart.has_value());
    arena->EndlessShareObject->SetActive(true);
    arena->EndlessSharingPopup = true;
    // (The tap lands on the share panel: its backdrop, or its own button where it lies over the
    // restart, which stands in the middle of a run with nothing to share.)
    const GameObject* hit = UiEvents::Raycast(world, *restart);
    ASSERT_NE(hit, nullptr);
    const Transform* on = &hit->GetTransform();
    while (on && &on->GetGameObject() != arena->EndlessShareObject) {
        on = on->Parent();
    }
    EXPECT_NE(on, nullptr) << hit->name << " took the tap";
    PressBackKey();
    EXPECT_FALSE(arena->EndlessShareObject->ActiveSelf());

    // The restart brings the duel back at full speed, and it stays moving: no pause panel was
    // left behind whose continue would bring back the game-over's frozen 0.
    ASSERT_TRUE(Tap("EndlessGameOverRestart"));
    Tap("PauseContinue");
    EXPECT_FALSE(arena->EndlessModeGameOver);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_TRUE(TimeMovesOver(60));
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// A lesson of a new player, and how the story reaches it and makes its move.
struct Lesson {
    const char* name;
    float heldAt;  // the time scale the lesson holds the game at
    std::function<bool(Arena&)> done;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class APauseDuringALesson : public PanelsHoldTheGame, public ::testing::WithParamInterface<Lesson> {
protected:
    APauseDuringALesson() {
        SaveHeroLevel(0);
        Load(SceneNames::Game);
    }

    // The walk: a finger held on the right half until the hero walks, then lifted.
    void Walk() {
        const int finger = HoldRightHalf();
        Play([&] { return hero->State == "walking"; }, 30);
        runner.FingerUp(finger);
        Play([] { return false; }, 2);
    }
    // The lesson's move, made by the player.
    void MakeTheMove() {
        const std::string name = GetParam().name;
        if (name == "walk") {
            Walk();
        } else if (name == "strike") {
            SwipeUp();
        } else {
            SwipeRight();
        }
    }
    // Plays the first match up to the lesson.
    void ReachTheLesson() {
        const std::string name = GetParam().name;
        ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
        if (name == "walk") {
            return;
        }
        Walk();
        ASSERT_TRUE(Play([&] { return arena->AttackHelpIndicator->ActiveSelf(); }, 60 * 5));
        if (name == "strike") {
            return;
        }
        SwipeUp();
        ASSERT_TRUE(Play([&] { return arena->DodgeHelpIndicator->ActiveSelf(); }, 60 * 60));
    }
};

TEST_P(APauseDuringALesson, KeepsTheMoveFromTheHeroAndTheResumedLessonStillEndsWithIt) {
    const Lesson& lesson = GetParam();
    ReachTheLesson();
    ASSERT_FLOAT_EQ(world.Clock().timeScale, lesson.heldAt);
    const std::string heroState = hero->State;

    // The move made on the pause panel's backdrop is no move of the hero's.
    PressBackKey();
    ASSERT_TRUE(arena->GamePaused);
    MakeTheMove();
    Play([] { return false; }, 10);
    EXPECT_FALSE(lesson.done(*arena)) << "the move under the panel reached the hero";
    EXPECT_EQ(hero->State, heroState);
    EXPECT_TRUE(arena->GamePaused);
    EXPECT_TRUE(arena->PauseUI->ActiveSelf());

    // Continue: the lesson holds the game as before the pause, and the move now ends it.
    ASSERT_TRUE(Tap("PauseContinue"));
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, lesson.heldAt);
    MakeTheMove();
    EXPECT_TRUE(Play([&] { return lesson.done(*arena) && world.Clock().timeScale == 1.0f; }, 60))
        << LogFrom("watch: time scale 0");
    EXPECT_TRUE(TimeMovesOver(30));
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, APauseDuringALesson,
    ::testing::Values(Lesson{"walk", 1.0f, [](Arena& a) { return a.WalkTutorialDone; }},
                      Lesson{"strike", 0.0f, [](Arena& a) { return a.AttackTutorialDone; }},
                      Lesson{"dodge", 0.0f, [](Arena& a) { return a.DodgeTutorialDone; }}),
    [](const auto& lesson) { return std::string(lesson.param.name); });

TEST_F(PanelsHoldTheGame, APanelsBackdropTakesTheTapsBesideItsControlsAndAHeldWalkStops) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    SaveHeroLevel(1);
    Load(SceneNames::Game, 30);

    // Walking with a finger held when the back key pauses: the panel takes the finger, the walk
    // stops, and the finger lifted under the panel leaves no walk behind for the resume.
    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return hero->State == "walking"; }, 60));
    PressBackKey();
    ASSERT_TRUE(arena->GamePaused);
    EXPECT_EQ(hero->State, "idle");
    runner.FingerUp(finger);
    // The backdrop covers the screen to its corners whatever the screen's shape.
    for (const Vec2 screen : {Vec2{1920.0f, 1080.0f}, Vec2{1024.0f, 768.0f}, Vec2{2400.0f, 1080.0f}}) {
        runner.SetScreenSize(screen);
        Play([] { return false; }, 1);
        for (const Vec2 corner : {Vec2{2.0f, 2.0f}, Vec2{screen.x - 2.0f, 2.0f}, Vec2{2.0f, screen.y - 2.0f},
                                  Vec2{screen.x - 2.0f, screen.y - 2.0f}}) {
            EXPECT_EQ(UiEvents::Raycast(world, corner), arena->PauseUI)
                << corner.x << ", " << corner.y << " of " << screen.x << " x " << screen.y;
        }
    }
    runner.SetScreenSize({1920.0f, 1080.0f});
    // A tap on the pause button, beneath the pause panel's backdrop, does not resume.
    const std::optional<Vec2> pauseButton = MiddleOf("PauseButton");
    ASSERT_TRUE(pauseButton.has_value());
    TapAt(*pauseButton);
    EXPECT_TRUE(arena->GamePaused);
    ASSERT_TRUE(Tap("PauseContinue"));
    EXPECT_FALSE(arena->GamePaused);
    Play([] { return false; }, 30);
    EXPECT_EQ(hero->State, "idle");

    // The offer: the pause button beneath it cannot dismiss it without a decision either.
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
    TapAt(*pauseButton);
    EXPECT_TRUE(arena->AdPromptUI->ActiveSelf());
    EXPECT_TRUE(arena->GamePaused);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
}

TEST_F(PanelsHoldTheGame, BackOnTheEndlessOfferEndsTheRunAsItsNoDoesAndTheRunStartsOver) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    services.rewardedVideo->HoldResults(true);
    SaveHeroLevel(3);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
    const int health = arena->HeroHealth;
    PressBackKey();
    // No free second chance: the run is over, with the wound that ended it.
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
    EXPECT_TRUE(arena->EndlessModeGameOver);
    EXPECT_TRUE(director->EndlessGameOverObject->ActiveSelf());
    EXPECT_EQ(arena->HeroHealth, health);
    EXPECT_EQ(services.rewardedVideo->Playing(), 0u);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    // The back key on the game-over panel does nothing; its restart fights on.
    PressBackKey();
    EXPECT_FALSE(arena->GamePaused);
    ASSERT_TRUE(Tap("EndlessGameOverRestart"));
    EXPECT_TRUE(TimeMovesOver(60));
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(PanelsHoldTheGame, TapsOnThePausePanelDuringAContestAreNoTapsOfTheContest) {
    SaveHeroLevel(1);
    Load(SceneNames::Game, 30);
    // A tiger that has leapt once may meet a strike it is ready for with a contest; from now on
    // it always does.
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return arena->HeroHealth < 100; }, MatchFrames));
    tiger->AttackFrequency = 0.0f;
    tiger->ForceStalemateInSeconds = 0.0f;
    ASSERT_TRUE(Play(
        [&] {
            return input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f &&
                   (tiger->State == "idle" || tiger->State == "walking") && tiger->NextAIUpdateTimer > 1.2f;
        },
        60 * 20));
    SwipeUp();
    ASSERT_TRUE(Play([&] { return arena->IsInStalemate; }, 60 * 10)) << LogFrom("Hero => attacking");
    const float contestSpeed = world.Clock().timeScale;

    PressBackKey();
    const float meter = arena->StalemateValue;
    for (int i = 0; i < 20; ++i) {
        TapAt({960.0f, 900.0f});  // beside the panel's controls, on its backdrop
    }
    EXPECT_EQ(arena->StalemateValue, meter);
    EXPECT_TRUE(arena->IsInStalemate);
    ASSERT_TRUE(Tap("PauseContinue"));
    EXPECT_FLOAT_EQ(world.Clock().timeScale, contestSpeed);
}

}  // namespace
}  // namespace kestrava::testing
