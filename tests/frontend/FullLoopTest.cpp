#include <gtest/gtest.h>

#include "FrontendStory.h"
#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/FullImageSlider.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"

// The game from launch to quit, played as a person plays it: the menu by taps and keys, the
// matches by the bot's fingers.
namespace kestrava::testing {
namespace {

// Ten minutes of play: far longer than the bot needs for a match.
constexpr double MatchSeconds = 600.0;

class FullLoop : public FrontendStory {
protected:
    ~FullLoop() override {
        // The runner goes before the world: a bot still playing must not lift its fingers on it.
        if (GameObject* stillPlaying = world.Find("Bot")) {
            stillPlaying->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
    }
    // Seats the bot in the match that has just started.
    void SeatBot() {
        ASSERT_NE(Arena::instance, nullptr);
        world.CreateObject("Bot").AddComponent<BotPlayer>().Fingers = &runner;
    }
    int Saved(std::string_view key) { return Common::GetUserDataValue(key).value_or(-1); }
};

// The whole game: launch through the logos to the menu, a normal match the bot wins, the
// achievements screen with its first unlock, on to the next match, the pause panel's way out to
// the menu, and quit; the save is right at every step.
TEST_F(FullLoop, LaunchMenuWonMatchAchievementsNextMatchPauseExitMenuQuit) {
    Launch();
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 12.0));
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 0);
    EXPECT_EQ(Saved(SaveKeys::Score), 0);
    Tap("PlayButton");
    Tap("NormalModeButton");
    ASSERT_TRUE(RunUntilScene(SceneNames::Game, 2.0));
    runner.RunFrames(2);
    SeatBot();
    ASSERT_TRUE(RunUntilScene(SceneNames::Achievements, MatchSeconds));
    EXPECT_TRUE(Common::GameWonLastTime);
    EXPECT_TRUE(Common::ComingFromGame);

    // The bar fills and the first achievement opens with its dialog; OK, then the next match.
    ASSERT_TRUE(runner.RunUntil([&] { return Showing("DialogOkButton"); }, 60 * 10));
    Tap("DialogOkButton");
    ASSERT_TRUE(runner.RunUntil([&] { return Showing("ContinueButton"); }, 60 * 10));
    Common::LoadUserData();
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::HeroXP), 0);
    EXPECT_EQ(Saved(SaveKeys::Score), 1000);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
    EXPECT_FALSE(Common::ComingFromGame);
    runner.RunFrames(30);
    Tap("ContinueButton");
    ASSERT_TRUE(RunUntilScene(SceneNames::Game, 2.0));

    // The next match, left from the pause panel.
    runner.RunSeconds(2.0);
    Tap("PauseButton");
    ASSERT_TRUE(Showing("PausePanel"));
    Tap("PauseExit");
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 3.0));
    runner.RunFrames(2);
    Common::LoadUserData();
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::Score), 1000);

    Tap("QuitButton");
    Tap("ExitYesButton");
    EXPECT_TRUE(services.application->QuitRequested());
    Common::Reset();  // the next launch reads the file afresh
    Common::Attach(world);
    Common::Init();
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::Score), 1000);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
}

// A match left from the pause panel goes back to the menu, and the menu's quit ends the game.
TEST_F(FullLoop, PauseExitLeadsBackToTheMenuAndQuitEndsTheGame) {
    SaveScore(700);
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("PlayButton");
    Tap("NormalModeButton");
    ASSERT_TRUE(RunUntilScene(SceneNames::Game, 2.0));
    runner.RunSeconds(2.0);
    Tap("PauseButton");
    ASSERT_TRUE(Showing("PausePanel"));
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    Tap("PauseExit");
    // The loading screen waits in game time: leaving the pause sets the time running again.
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 3.0));
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(Saved(SaveKeys::Score), 700);
    runner.RunFrames(2);
    Tap("QuitButton");
    Tap("ExitYesButton");
    EXPECT_TRUE(services.application->QuitRequested());
    Common::Init();  // the file as the next launch reads it
    EXPECT_EQ(Saved(SaveKeys::Score), 700);
}

// The same ways with the keyboard alone: the arrows choose a button, Enter presses it, Escape is
// back; the info screen's pages turn with the arrows.
TEST_F(FullLoop, TheKeyboardAloneGoesEveryWay) {
    Launch();
    runner.RunSeconds(0.5);
    runner.PressKey(Key::Confirm);  // any key skips the logos
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 2.0));
    runner.ReleaseKey(Key::Confirm);
    runner.RunFrames(2);
    // The info button is the sixth: play, achievements, leaderboard, quit, sound, info.
    for (int i = 0; i < 6; ++i) {
        Press(Key::Down);
    }
    Press(Key::Confirm);
    ASSERT_TRUE(RunUntilScene(SceneNames::Info, 0.1));
    runner.RunFrames(2);
    Press(Key::Right);
    runner.RunFrames(20);
    Press(Key::Right);
    runner.RunFrames(20);
    Press(Key::Left);
    runner.RunFrames(20);
    EXPECT_EQ(world.FindComponent<FullImageSlider>()->CurrentIndex, 1);
    Press(Key::Escape);
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 0.1));
    runner.RunFrames(2);

    Press(Key::Down);  // play
    Press(Key::Confirm);
    ASSERT_TRUE(Showing("PlayModePrompt"));
    Press(Key::Down);  // the duel
    Press(Key::Confirm);
    ASSERT_TRUE(RunUntilScene(SceneNames::Game, 2.0));
    runner.RunSeconds(1.0);
    Press(Key::Escape);
    ASSERT_TRUE(Showing("PausePanel"));
    Press(Key::Down);  // continue
    Press(Key::Down);  // leave the match
    Press(Key::Confirm);
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 3.0));
    runner.RunFrames(2);

    Press(Key::Escape);
    ASSERT_TRUE(Showing("ExitPrompt"));
    Press(Key::Down);  // no, the harmless answer first
    Press(Key::Confirm);
    EXPECT_FALSE(Showing("ExitPrompt"));
    Press(Key::Escape);
    Press(Key::Down);  // the prompt kept its choice of no: one on is yes
    Press(Key::Confirm);
    EXPECT_TRUE(services.application->QuitRequested());
}

}  // namespace
}  // namespace kestrava::testing
