#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "tiger/Tiger.h"

// A match whose window the player leaves (another window takes the focus, or this one is
// minimised): the game pauses behind its pause panel and nothing happens to the hero until the
// player comes back and continues, unless a lesson already holds the game.
namespace kestrava::testing {
namespace {

constexpr int FifteenSeconds = 60 * 15;

class GameInTheBackground : public MatchStory {
protected:
    bool Press(std::string_view control) {
        GameObject* object = world.FindIncludingInactive(control);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        return button && button->Press();
    }
    static long Wounds() { return std::count(Log::Lines().begin(), Log::Lines().end(), "HeroHurt"); }
};

TEST_F(GameInTheBackground, AnIdleHeroLeftInTheBackgroundIsNotWoundedAndTheMatchGoesOnWhenContinued) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    tiger->AttackFrequency = 1.0f;  // a leap at every decision; the idle hero never dodges

    runner.SetForeground(false);
    Play([] { return false; }, FifteenSeconds);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(arena->HeroHealth, 100);
    EXPECT_TRUE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 0.0f);

    // Back in front, the pause panel waits for the player.
    runner.SetForeground(true);
    Play([] { return false; }, 60);
    EXPECT_TRUE(arena->PauseUI->ActiveSelf());
    ASSERT_TRUE(Press("PauseContinue"));
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 1.0f);
    // The same fifteen seconds in front: the tiger's leaps land.
    Play([] { return false; }, FifteenSeconds);
    EXPECT_GE(Wounds(), 1);
    EXPECT_TRUE(FaultLines().empty());
}

TEST_F(GameInTheBackground, ANewPlayersLessonsAreNotCoveredByThePausePanel) {
    Load(SceneNames::Game);
    ASSERT_TRUE(arena->TutorialEnabled);

    // The walk lesson holds the tiger back: leaving and coming back changes nothing.
    runner.SetForeground(false);
    Play([] { return false; }, 120);
    runner.SetForeground(true);
    Play([] { return false; }, 1);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_TRUE(arena->WalkHelpText->ActiveSelf());

    // The first walk; two seconds later the strike lesson stops the clock. Leaving then adds no
    // pause: the upward swipe still ends the lesson and the match moves at normal speed.
    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return arena->WalkTutorialDone; }, 60));
    runner.FingerUp(finger);
    ASSERT_TRUE(Play([&] { return world.Clock().timeScale == 0.0f; }, 60 * 3));
    runner.SetForeground(false);
    Play([] { return false; }, 60);
    EXPECT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_FALSE(arena->GamePaused);
    runner.SetForeground(true);
    SwipeUp();
    EXPECT_TRUE(arena->AttackTutorialDone);
    EXPECT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_TRUE(FaultLines().empty());
}

}  // namespace
}  // namespace kestrava::testing
