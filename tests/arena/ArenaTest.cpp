/*
 * Calls the arena's methods directly, as the fighters would, and checks the health bars, the level
 * results and the journal of messages sent back to the hero and the tiger. Time moves only when a
 * test runs frames, at 60 a second, scaled by the clock's time scale. Settings that the arena
 * reads as it starts, such as the saved level, the mute switch or an object's position, have to be
 * in place before that moment. Two tests therefore assemble the scene by hand in a build scope
 * instead of calling Build.
 */
#include "arena/Arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/ArenaMatch.h"
#include "arena/HealthUI.h"
#include "engine/AudioListener.h"
#include "engine/Log.h"

namespace kestrava {
namespace {

using testing::ArenaMatch;
using testing::BareArena;

// The health expected after one hurt, and how many of the bar's ten slots should still be shown
// for it.
struct HurtStep {
    int health;
    int shownSlots;
};

// A hurt takes 21: 100, 79, 58, 37, 16. The fifth would give -5, but the hero's health is held at
// 0.
TEST_F(ArenaMatch, FiveHurtsEmptyTheHeroBarAndOnlyTheFifthSendsDie) {
    BareArena& scene = Build();
    EXPECT_EQ(BareArena::ShownSlots(*scene.heroHealth), 10);
    const std::vector<HurtStep> steps = {{79, 8}, {58, 6}, {37, 4}, {16, 2}, {0, 0}};
    for (const HurtStep& step : steps) {
        // Checked before the hurt, so the pass for the last step proves that no Die was sent while
        // the hero still had 16.
        EXPECT_FALSE(journal().Has("Hero: Die")) << "before the hurt to " << step.health;
        arena().HeroHurt();
        EXPECT_EQ(arena().GetHeroHealth(), step.health);
        EXPECT_EQ(scene.heroHealth->Health, step.health);
        EXPECT_EQ(BareArena::ShownSlots(*scene.heroHealth), step.shownSlots) << "at " << step.health;
    }
    EXPECT_EQ(journal().Count("Hero: Die"), 1u);
    EXPECT_FALSE(journal().Has("Tiger: Die"));
    // A sixth hurt finds the hero at 0 already: the health stays there and Die goes again.
    arena().HeroHurt();
    EXPECT_EQ(arena().GetHeroHealth(), 0);
    EXPECT_EQ(journal().Count("Hero: Die"), 2u);
    int hurtLines = 0;
    // Counts whole lines equal to HeroHurt: five from the loop and one from the hurt at 0, which
    // is logged like the others.
    for (const std::string& line : Log::Lines()) {
        hurtLines += line == "HeroHurt" ? 1 : 0;
    }
    EXPECT_EQ(hurtLines, 6);
}

// Unlike the hero's, the tiger's own health is not held at 0: the fifth hurt takes 16 to -5. Code
// that tests for a dead tiger must therefore accept values below zero.
TEST_F(ArenaMatch, FiveHurtsTakeTheTigerBelowZeroAndItsBarShowsEmpty) {
    BareArena& scene = Build();
    const std::vector<HurtStep> steps = {{79, 8}, {58, 6}, {37, 4}, {16, 2}, {-5, 0}};
    for (const HurtStep& step : steps) {
        EXPECT_FALSE(journal().Has("Tiger: Die")) << "before the hurt to " << step.health;
        arena().TigerHurt();
        EXPECT_EQ(arena().GetTigerHealth(), step.health);
        EXPECT_EQ(BareArena::ShownSlots(*scene.tigerHealth), step.shownSlots) << "at " << step.health;
    }
    // The bar itself stops at 0.
    EXPECT_EQ(scene.tigerHealth->Health, 0);
    EXPECT_EQ(journal().Count("Tiger: Die"), 1u);
    EXPECT_FALSE(journal().Has("Hero: Die"));
    EXPECT_EQ(arena().GetEndlessModeScore(), 0) << "a normal match counts no lockets";
}

TEST_F(ArenaMatch, AFighterThatReportsTwiceIsRestartedOnceTogetherWithTheOther) {
    Build();
    // A report sets a flag and does not add to a count, so two from the hero cannot stand in for
    // the missing one from the tiger.
    arena().HeroWaiting();
    arena().HeroWaiting();
    EXPECT_FALSE(arena().BothAreReady());
    EXPECT_TRUE(journal().lines.empty()) << "one fighter ready sends nothing";

    // The report that completes the pair sends both restarts within the same call, the hero's
    // first, and no frame has to run.
    arena().TigerWaiting();
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Hero: RestartAI", "Tiger: RestartAI"}));
    EXPECT_FALSE(arena().HeroReady);
    EXPECT_FALSE(arena().TigerReady);

    // The flags are forgotten: the next exchange needs both reports again.
    arena().TigerWaiting();
    // Still one: after the reset, the tiger's report alone is not enough.
    EXPECT_EQ(journal().Count("Tiger: RestartAI"), 1u);
    arena().HeroWaiting();
    EXPECT_EQ(journal().Count("Hero: RestartAI"), 2u);
    EXPECT_EQ(journal().Count("Tiger: RestartAI"), 2u);
}

TEST_F(ArenaMatch, APlayerOfLevelOneOrMoreSkipsTheLessonsAndTheTigerStartsAtOnce) {
    // The level must be saved before Build, because the lesson flags and the tiger's start are
    // settled there.
    SaveHeroLevel(1);
    Build();
    EXPECT_FALSE(arena().TutorialEnabled);
    EXPECT_TRUE(arena().WalkTutorialDone);
    EXPECT_TRUE(arena().AttackTutorialDone);
    EXPECT_TRUE(arena().DodgeTutorialDone);
    EXPECT_EQ(journal().lines, std::vector<std::string>{"Tiger: StartAI"});
}

TEST_F(ArenaMatch, ANewPlayersTigerWaitsForTheWalkLesson) {
    Build();
    EXPECT_TRUE(arena().TutorialEnabled);
    EXPECT_FALSE(arena().WalkTutorialDone);
    EXPECT_FALSE(journal().Has("Tiger: StartAI"));
}

TEST_F(ArenaMatch, ASceneWithoutLessonsStartsTheTigerEvenForANewPlayer) {
    // The scene switches the lessons off before the arena wakes.
    {
        // The arena wakes when this scope closes, so the lesson switch has to be changed inside
        // the braces. After them the choice between waiting and starting the tiger is already
        // made.
        World::BuildScope scope(world);
        bare.emplace(world);
        bare->arena->TutorialEnabled = false;
    }
    EXPECT_TRUE(arena().DodgeTutorialDone);
    EXPECT_EQ(journal().lines, std::vector<std::string>{"Tiger: StartAI"});
}

TEST_F(ArenaMatch, TheSceneStartTakesTheCircleFromTheArenaAndTheStartingPoints) {
    {
        World::BuildScope scope(world);
        bare.emplace(world);
        // Moved off the origin so that a centre left at zero, or a safe position that forgets to
        // add the centre, would fail the checks.
        bare->arenaObject->GetTransform().localPosition = {1.0f, 0.0f, 1.0f};
    }
    runner.RunFrames(1);
    EXPECT_EQ(arena().ArenaCenter, (Vec3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(arena().HeroStartingPos, (Vec3{0.0f, 0.0f, -3.0f}));
    EXPECT_EQ(arena().TigerStartingPos, (Vec3{0.0f, 0.0f, 3.0f}));
    // The tiger 5 units from the centre along (3, 4): the circle's point on its side.
    bare->tiger->GetTransform().localPosition = {4.0f, 0.0f, 5.0f};
    // The tiger's offset from the centre is (3, 4), of length 5, which gives the direction (0.6,
    // 0.8). At 3 units from the centre that is (1.8, 2.4), added to the centre's 1 on both axes.
    const Vec3 safe = arena().GetSafePositionFromTiger();
    EXPECT_NEAR(safe.x, 1.0f + 1.8f, 1e-5f);
    EXPECT_NEAR(safe.y, 0.0f, 1e-5f);
    EXPECT_NEAR(safe.z, 1.0f + 2.4f, 1e-5f);
}

// One stretch of play: the real frames to run, the speed to run them at and the time score
// expected. Game seconds are frames / 60 × timeScale.
struct LevelDataCase {
    const char* story;
    float timeScale;
    int frames;
    int expectedTime;
};

void PrintTo(const LevelDataCase& c, std::ostream* out) { *out << c.story; }

class ArenaLevelData : public ArenaMatch, public ::testing::WithParamInterface<LevelDataCase> {};

// The score is 1000 less the game seconds, with the fraction dropped and nothing below 0. 750
// frames are 12.5 s, so 987.5 becomes 987; 1500 frames at 0.01 are 0.25 s, so 999.75 becomes 999;
// an hour gives 0, not -2600.
TEST_P(ArenaLevelData, RecordsTheTimeScoreFromTheGameSecondsPlayed) {
    const LevelDataCase& c = GetParam();
    Build();
    world.Clock().timeScale = c.timeScale;
    runner.RunFrames(c.frames);
    arena().UpdateLevelData();
    EXPECT_EQ(Common::GetLastLevelData().time, c.expectedTime) << c.story;
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaLevelData,
                         ::testing::Values(LevelDataCase{"12.5 s of play", 1.0f, 750, 987},
                                           LevelDataCase{"no time at all", 1.0f, 0, 1000},
                                           LevelDataCase{"25 real seconds of slow motion at 0.01", 0.01f,
                                                         1500, 999},
                                           LevelDataCase{"exactly 1000 s of game time", 50.0f, 1200, 0},
                                           LevelDataCase{"an hour of game time", 60.0f, 3600, 0}),
                         [](const ::testing::TestParamInfo<LevelDataCase>& param) {
                             // The stories contain spaces and dots, which GoogleTest does not
                             // accept in a test name, so they are converted first.
                             return testing::StoryName(param.param.story);
                         });

TEST_F(ArenaMatch, LevelResultsCarryTheStrikesTheContinueAndWhoHasMoreHealth) {
    Build();
    for (int i = 0; i < 7; ++i) {
        arena().HeroTriedAttack();
    }
    arena().HeroHurt();  // hero 79
    arena().UpdateLevelData();
    // The results are copied at this point; after more hurts, UpdateLevelData has to run again
    // before they can be read afresh.
    Common::LevelData results = Common::GetLastLevelData();
    EXPECT_EQ(results.damage, 7) << "the strike attempts";
    EXPECT_EQ(results.attack, 0) << "no continue";
    EXPECT_FALSE(results.gamewon) << "79 against 100";

    // Two hurts are needed to turn the result: 100 - 2 × 21 = 58, below the hero's 79.
    arena().TigerHurt();
    arena().TigerHurt();  // tiger 58
    arena().UpdateLevelData();
    EXPECT_TRUE(Common::GetLastLevelData().gamewon) << "79 against 58";
}

// Frames until `object` is switched on or off, at most an hour of frames.
int FramesUntil(HeadlessRunner& runner, const GameObject& object, bool on) {
    int frames = 0;
    runner.RunUntil([&] {
        // Counts how often the condition is checked. If the object never switches, the count ends
        // at the runner's own limit, far from what the callers expect, and their checks fail.
        ++frames;
        return object.ActiveSelf() == on;
    });
    return frames;
}

TEST_F(ArenaMatch, TheWindBlowsSevenGameSecondsAfterEveryTenCalmOnes) {
    BareArena& scene = Build();
    const GameObject& wind = *scene.arena->Wind;
    // The first frame already counted 1/60 s of the first calm.
    EXPECT_NEAR(1 + FramesUntil(runner, wind, true), 600, 1) << "10 s of calm";
    // WindEnabled is true while the calm is being counted down and false while the wind blows, the
    // opposite of the Wind object's own state.
    EXPECT_FALSE(arena().WindEnabled) << "no countdown during a gust";
    EXPECT_NEAR(FramesUntil(runner, wind, false), 420, 1) << "a 7 s gust";
    EXPECT_TRUE(arena().WindEnabled);
    EXPECT_NEAR(FramesUntil(runner, wind, true), 600, 1) << "the next calm";

    // Slow motion stretches the cycle: at half speed the gust lasts 14 real seconds.
    world.Clock().timeScale = 0.5f;
    EXPECT_NEAR(FramesUntil(runner, wind, false), 840, 2);
}

TEST_F(ArenaMatch, TheSceneStartAppliesTheMuteSwitch) {
    // The switch is static and is read when the scene starts, so it has to be set before Build.
    Common::SoundMuted = true;
    Build();
    EXPECT_EQ(AudioListener::Volume(world), 0.0f);
}

TEST_F(ArenaMatch, TheInstanceIsThisScenesArenaAndIsForgottenWithIt) {
    BareArena& scene = Build();
    EXPECT_EQ(Arena::instance, scene.arena);
    EXPECT_EQ(arena().GetInstance(), scene.arena);
    // Destroys the object at once, so the instance can be checked without running a frame. The
    // arena is gone after this line, and only the static pointer may be read.
    world.DestroyImmediate(*scene.arenaObject);
    EXPECT_EQ(Arena::instance, nullptr);
}

}  // namespace
}  // namespace kestrava
