#include <gtest/gtest.h>

#include <string>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "tiger/Tiger.h"

// The match's controls are tapped where the player sees them: each has a rectangle on the
// canvas, and a finger put down and lifted inside it presses it through the engine's UI events.
namespace kestrava::testing {
namespace {

constexpr int MatchFrames = 60 * 60 * 3;

// Controls are tapped through MatchStory::Tap: a finger down and up in the middle of each.
using HudControls = MatchStory;

TEST_F(HudControls, ThePauseButtonAndThePanelsContinueAreTappedOnTheScreen) {
    SaveHeroLevel(1);
    Load(SceneNames::Game, 30);
    ASSERT_FALSE(arena->GamePaused);
    ASSERT_TRUE(Tap("PauseButton"));
    EXPECT_TRUE(arena->GamePaused);
    EXPECT_TRUE(arena->PauseUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    ASSERT_TRUE(Tap("PauseContinue"));
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
}

TEST_F(HudControls, TheSecondChanceIsTakenAndTheMatchResumedByTaps) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    services.rewardedVideo->HoldResults(true);
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    tiger->AttackFrequency = 1.0f;  // a leap at every decision; the hero never dodges
    ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
    ASSERT_TRUE(Tap("AdPromptWatch"));
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
    ASSERT_TRUE(services.rewardedVideo->Complete(VideoResult::Finished));
    runner.RunFrames(1);
    ASSERT_TRUE(Tap("AdSaveContinue"));
    EXPECT_FALSE(arena->AdSaveUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_GT(arena->HeroHealth, 0);
}

TEST_F(HudControls, AnEndlessRunOverIsFoughtAgainByTappingRestart) {
    SaveHeroLevel(3);
    Load(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return arena->EndlessModeGameOver; }, MatchFrames));
    runner.RunFrames(2);
    ASSERT_TRUE(Tap("EndlessGameOverRestart"));
    EXPECT_FALSE(arena->EndlessModeGameOver);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(arena->EndlessModeScore, 0);
}

// A first-time hero starts with a full power meter: the meter shows full, under its glow.
TEST_F(HudControls, AFirstTimeHerosFullMeterShowsFull) {
    SaveHeroLevel(0);
    Load(SceneNames::Game, 10);
    ASSERT_GE(hero->CurrentPower, 1.0f);
    EXPECT_FLOAT_EQ(hero->PowerFillerUI->FillAmount(), 1.0f);
    EXPECT_TRUE(hero->PowerUIGlow->ActiveSelf());
}

}  // namespace
}  // namespace kestrava::testing
