#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/TemporaryFolder.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"

// A match played by the bot at a fixed 60 Hz with a fixed seed and fixed bot settings tells the
// same story every time: the same log, line for line, and the same ending.
namespace kestrava::testing {
namespace {

// FNV-1a over every log line, each followed by a newline.
std::uint64_t HashLog() {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& line : Log::Lines()) {
        for (const char c : line + "\n") {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

struct MatchRecord {
    std::uint64_t logHash = 0;
    bool ended = false;
    int frames = 0;
    int heroHealth = 0;
    int tigerHealth = 0;
    int strikes = 0;
    int dodges = 0;
    int missedDodges = 0;
    int taps = 0;

    bool operator==(const MatchRecord&) const = default;
};

// One match from a fresh world and a fresh data folder: a level 1 hero against a tiger that
// attacks, played by a bot that sometimes misses its dodge; `shown` false plays it as the balance
// tool does, with nobody seeing the frames.
MatchRecord PlayScriptedMatch(bool shown = true) {
    Log::SetEchoToStderr(false);
    Log::Clear();
    TemporaryFolder dataFolder{"determinism"};
    HeadlessServices services = MakeHeadlessServices(dataFolder.Path());
    World world{7};
    world.SetFramesShown(shown);
    world.SetServices(std::move(services.services));
    HeadlessRunner runner{world};
    Common::Reset();
    Common::Attach(world);
    RegisterScenes(world);
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, 1);
    Common::SaveUserData();

    world.Scenes().LoadScene(SceneNames::Game);
    runner.RunFrames(2);
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    bot.ReactionTime = 0.2f;
    bot.ErrorRate = 0.3f;
    bot.TapRate = 8.0f;
    bot.StrikeRetry = 5.0f;  // walks long enough between strikes for the tiger to leap

    MatchRecord record;
    Arena* arena = Arena::instance;
    record.ended = runner.RunUntil(
        [&] {
            ++record.frames;
            if (Arena::instance == arena) {  // the bot and the arena go with the scene
                record.heroHealth = arena->HeroHealth;
                record.tigerHealth = arena->GetTigerHealth();
                record.strikes = bot.Strikes;
                record.dodges = bot.Dodges;
                record.missedDodges = bot.MissedDodges;
                record.taps = bot.Taps;
            }
            return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements);
        },
        60 * 60 * 10);
    record.logHash = HashLog();
    // The runner goes before the world: a bot still playing must not lift its fingers on it.
    if (GameObject* stillPlaying = world.Find("Bot")) {
        stillPlaying->GetComponent<BotPlayer>()->Fingers = nullptr;
    }
    Common::Reset();
    return record;
}

// When the game's rules or the bot change on purpose, the story changes with them: run this test,
// read the hash it reports in its failure message and write it here. (The match scenes sign in to
// the game services 0.1 s after they start, and the log tells it.)
constexpr std::uint64_t GoldenLogHash = 876871493775158883ull;

TEST(Determinism, TheSameSeedAndBotSettingsTellTheSameMatchEveryRun) {
    const MatchRecord first = PlayScriptedMatch();
    const MatchRecord second = PlayScriptedMatch();
    ASSERT_TRUE(first.ended);
    EXPECT_TRUE(first.heroHealth <= 0 || first.tigerHealth <= 0);
    EXPECT_GT(first.strikes, 0);
    EXPECT_GT(first.dodges + first.missedDodges, 0)
        << "the tiger never leapt; hero " << first.heroHealth << " tiger " << first.tigerHealth << " strikes "
        << first.strikes << " frames " << first.frames;
    EXPECT_TRUE(first == second) << "the second run's log hash " << second.logHash << " after "
                                 << second.frames << " frames, the first's " << first.logHash << " after "
                                 << first.frames;
    EXPECT_EQ(first.logHash, GoldenLogHash);
}

// The balance tool leaves out what only feeds the picture: the match it plays is the same one,
// frame for frame and line for line.
TEST(Determinism, AMatchNobodySeesTellsTheSameStoryAsOneOnScreen) {
    const MatchRecord shown = PlayScriptedMatch(true);
    const MatchRecord unseen = PlayScriptedMatch(false);
    ASSERT_TRUE(unseen.ended);
    EXPECT_TRUE(shown == unseen) << "unseen: log hash " << unseen.logHash << " after " << unseen.frames
                                 << " frames; shown: " << shown.logHash << " after " << shown.frames;
    EXPECT_EQ(unseen.logHash, GoldenLogHash);
}

}  // namespace
}  // namespace kestrava::testing
