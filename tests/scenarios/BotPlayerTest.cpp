#include <gtest/gtest.h>

#include <string>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"

// The bot plays the real "Game" scene through scripted fingers alone.
namespace kestrava::testing {
namespace {

// Ten minutes of game time: far longer than any match the bot should need.
constexpr int MatchFrameLimit = 60 * 60 * 10;

class BotMatch : public HeadlessWorld {
protected:
    BotMatch() {
        Common::Reset();
        Common::Attach(world);
        RegisterScenes(world);
    }
    ~BotMatch() override {
        // The runner goes before the world: a bot still playing must not lift its fingers on it.
        if (GameObject* stillPlaying = world.Find("Bot")) {
            stillPlaying->GetComponent<BotPlayer>()->Fingers = nullptr;
        }
        Common::Reset();
    }

    BotPlayer& StartMatch(int level) {
        Common::Init();
        Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
        Common::SaveUserData();
        world.Scenes().LoadScene(SceneNames::Game);
        runner.RunFrames(2);
        BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
        bot.Fingers = &runner;
        return bot;
    }
};

TEST_F(BotMatch, ALevelZeroBotPlaysAWholeMatchToTheRequestForAchievements) {
    BotPlayer& bot = StartMatch(0);
    Arena* arena = Arena::instance;
    ASSERT_NE(arena, nullptr);
    int heroHealth = 0;
    int tigerHealth = 0;
    int strikes = 0;
    // Watch the fighters and the bot' health until the scene goes, then check one of them fell.
    const bool matchEnded = runner.RunUntil(
        [&] {
            if (Arena::instance == arena) {
                heroHealth = arena->HeroHealth;
                tigerHealth = arena->GetTigerHealth();
                strikes = bot.Strikes;  // the bot goes with the scene
            }
            return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements);
        },
        MatchFrameLimit);
    ASSERT_TRUE(matchEnded);
    EXPECT_TRUE(heroHealth <= 0 || tigerHealth <= 0);
    EXPECT_GT(strikes, 0);
}

}  // namespace
}  // namespace kestrava::testing
