#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/TigerFixture.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tiger/Tiger.h"

// The tiger's states and its decision loop: skill by level, the decision timers, the hero's
// reports, the near attack, the dodge decision, the cautious check and the timed moves.
namespace kestrava::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// The first real draw of a fresh source seeded with `seed`, as the tiger's first draw will be.
float FirstDraw(std::uint64_t seed, float a = 0.0f, float b = 1.0f) {
    Random probe(seed);
    return probe.Range(a, b);
}

// A seed whose first draw in [0, 1] is below (or, with `below` false, at least) `bound`.
std::uint64_t SeedWhoseFirstDraw(bool below, float bound, float a = 0.0f, float b = 1.0f) {
    for (std::uint64_t seed = 1;; ++seed) {
        if ((FirstDraw(seed, a, b) < bound) == below) {
            return seed;
        }
    }
}

class TigerLoop : public TigerDuel {
protected:
    // The scene wakes, the world's random source is seeded, and the first frame runs the tiger's
    // scene start, whose draw (the 10 % override) is the first one of the source.
    void BuildSeeded(std::uint64_t seed, bool endless = false) {
        BuildWithoutFrame(endless);
        world.GetRandom().Seed(seed);
        runner.RunFrames(1);
    }
    void Enter(const std::string& state) { tiger().StartRoutine(tiger().ChangeState(state)); }
};

// --- Skill by level ---

struct SkillCase {
    int level;
    float dodgeSkill;
    float attackFrequency;
};

void PrintTo(const SkillCase& c, std::ostream* out) { *out << "level " << c.level; }

class TigerSkill : public TigerLoop, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(TigerSkill, GrowsWithTheHeroLevelUpToTenAndFive) {
    const SkillCase c = GetParam();
    SaveHeroLevel(c.level);
    BuildSeeded(SeedWhoseFirstDraw(false, 0.1f));
    EXPECT_NEAR(tiger().DodgeSkill, c.dodgeSkill, 1e-5f) << "level " << c.level;
    EXPECT_NEAR(tiger().AttackFrequency, c.attackFrequency, 1e-5f) << "level " << c.level;
    EXPECT_TRUE(Log::Contains("DodgeSkill = "));
    EXPECT_TRUE(Log::Contains("AttackFrequency = "));
}

INSTANTIATE_TEST_SUITE_P(Tiger, TigerSkill,
                         ::testing::Values(SkillCase{0, 0.10f, 0.30f}, SkillCase{1, 0.14f, 0.42f},
                                           SkillCase{2, 0.18f, 0.54f}, SkillCase{3, 0.22f, 0.66f},
                                           SkillCase{4, 0.26f, 0.78f}, SkillCase{5, 0.30f, 0.90f},
                                           SkillCase{6, 0.34f, 0.90f}, SkillCase{7, 0.38f, 0.90f},
                                           SkillCase{8, 0.42f, 0.90f}, SkillCase{9, 0.46f, 0.90f},
                                           SkillCase{10, 0.50f, 0.90f}, SkillCase{25, 0.50f, 0.90f}),
                         [](const ::testing::TestParamInfo<SkillCase>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

struct OverrideCase {
    const char* story;
    int level;
    bool lowDraw;  // the scene start's draw is below 0.1
    float attackFrequency;
};

void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.story; }

class TigerOverride : public TigerLoop, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(TigerOverride, AboveLevelOneATenthOfTigersAttackAtEveryChance) {
    const OverrideCase c = GetParam();
    SaveHeroLevel(c.level);
    BuildSeeded(SeedWhoseFirstDraw(c.lowDraw, 0.1f));
    EXPECT_NEAR(tiger().AttackFrequency, c.attackFrequency, 1e-5f) << c.story;
    EXPECT_NEAR(tiger().DodgeSkill, 0.1f + 0.04f * static_cast<float>(c.level), 1e-5f) << "untouched";
}

INSTANTIATE_TEST_SUITE_P(Tiger, TigerOverride,
                         ::testing::Values(OverrideCase{"LevelTwoLowDraw", 2, true, 0.9f},
                                           OverrideCase{"LevelTwoHighDraw", 2, false, 0.54f},
                                           OverrideCase{"LevelOneNeverOverridden", 1, true, 0.42f},
                                           OverrideCase{"LevelZeroNeverOverridden", 0, true, 0.30f},
                                           OverrideCase{"LevelFourLowDraw", 4, true, 0.9f}),
                         [](const ::testing::TestParamInfo<OverrideCase>& param) { return param.param.story; });

TEST_F(TigerLoop, InEndlessModeKeepsTheSkillTheSceneGaveIt) {
    SaveHeroLevel(10);
    BuildSeeded(SeedWhoseFirstDraw(true, 0.1f), true);
    EXPECT_FLOAT_EQ(tiger().DodgeSkill, 0.5f);
    EXPECT_FLOAT_EQ(tiger().AttackFrequency, 0.5f);
}

// --- The decision timer ---

TEST_F(TigerLoop, AStartAIDuringTheArenasCreationIsReplacedByFiveSecondsAtSceneStart) {
    SaveHeroLevel(3);  // no lessons: the arena starts the tiger as it wakes
    BuildWithoutFrame();
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 1.0f) << "StartAI above level 0";
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    runner.RunFrames(1);
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 5.0f - Frame, 1e-5f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    EXPECT_EQ(tiger().State, "idle");

    // The first decision comes 5 s into the match.
    HeroSays("idle");
    runner.RunSeconds(4.9);
    EXPECT_EQ(tiger().State, "idle");
    runner.RunSeconds(0.2);
    EXPECT_NE(tiger().State, "idle");
}

TEST_F(TigerLoop, AStartAIAtTheEndOfTheWalkLessonGivesANewPlayerSevenSeconds) {
    Build(false, true);
    EXPECT_FALSE(tiger().NextAIUpdateEnabled) << "the lesson holds the tiger back";
    tigerObject().SendMessage("StartAI");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 7.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
}

TEST_F(TigerLoop, AStartAIAboveLevelZeroGivesOneSecond) {
    SaveHeroLevel(2);
    Build(false, true);
    tiger().NextAIUpdateEnabled = false;
    tigerObject().SendMessage("StartAI");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 1.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
}

TEST_F(TigerLoop, DecidesNothingBeforeTheHeroHasReportedAState) {
    SaveHeroLevel(3);
    Build();
    tiger().AttackFrequency = 1.0f;
    PlaceHero({0.0f, 0.0f, -1.0f});  // within leaping distance, too
    runner.RunSeconds(8.0);
    EXPECT_LE(tiger().NextAIUpdateTimer, 0.0f);
    EXPECT_EQ(tiger().State, "idle");
    EXPECT_TRUE(tiger().LastPlayerState.empty());

    HeroSays("walking");
    runner.RunFrames(1);
    EXPECT_EQ(tiger().State, "attacking");
}

TEST_F(TigerLoop, AnIdleDecisionAttacksWithTheAttackFrequencyAndStopsTheLoop) {
    SaveHeroLevel(3);
    Build();
    HeroSays("idle");
    tiger().AttackFrequency = 1.0f;
    journal().Clear();
    tiger().DecideAction(false);
    EXPECT_EQ(tiger().State, "attacking");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 5.0f);
    EXPECT_FALSE(tiger().NextAIUpdateEnabled);
    EXPECT_TRUE(tiger().CanRoar);
    EXPECT_TRUE(anim().IsTriggerSet("Attack"));
    EXPECT_EQ(journal().lines,
              (std::vector<std::string>{"Hero: TigerStateChanged(attacking)", "CautiousSound: Play"}));
}

TEST_F(TigerLoop, WalksForFiveToNineWholeSecondsAndIdlesForThreeOrFour) {
    SaveHeroLevel(3);
    Build();
    HeroSays("idle");
    tiger().AttackFrequency = 0.0f;
    std::set<float> walking;
    std::set<float> idling;
    std::set<int> directions;
    for (int i = 0; i < 200; ++i) {
        tiger().DecideAction(false);
        ASSERT_EQ(tiger().State, "walking");
        EXPECT_TRUE(tiger().NextAIUpdateEnabled);
        walking.insert(tiger().NextAIUpdateTimer);
        directions.insert(tiger().WalkDirection);
        EXPECT_EQ(anim().GetInteger("Walk"), tiger().WalkDirection);
        tiger().DecideAction(false);
        ASSERT_EQ(tiger().State, "idle");
        EXPECT_EQ(tiger().WalkDirection, 0);
        idling.insert(tiger().NextAIUpdateTimer);
    }
    EXPECT_EQ(walking, (std::set<float>{5.0f, 6.0f, 7.0f, 8.0f, 9.0f}));
    EXPECT_EQ(idling, (std::set<float>{3.0f, 4.0f}));
    EXPECT_EQ(directions, (std::set<int>{-1, 1}));
}

TEST_F(TigerLoop, TheHerosStrikeTurnsItCautiousWhateverItWasDoing) {
    SaveHeroLevel(3);
    Build();
    for (const char* state : {"idle", "walking", "attacking", "dodging"}) {
        Enter(state);
        HeroSays("attacking");
        EXPECT_EQ(tiger().State, "cautious") << "from " << state;
        EXPECT_TRUE(std::isinf(tiger().NextAIUpdateTimer));
        EXPECT_FALSE(tiger().NextAIUpdateEnabled);
        EXPECT_TRUE(tiger().LastPlayerState.empty()) << "no more decisions until idle or walking";
    }
}

TEST_F(TigerLoop, LeapsAtAHeroCloserThanFiveUnitsWithoutWaitingForTheTimer) {
    SaveHeroLevel(3);
    Build();
    HeroSays("walking");
    tiger().NextAIUpdateTimer = 3.0f;
    PlaceHero({0.0f, 0.0f, -1.9f});  // 4.9 units from the tiger
    runner.RunFrames(1);
    EXPECT_EQ(tiger().State, "attacking");
    EXPECT_FALSE(tiger().NextAIUpdateEnabled);
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 3.0f - Frame, 1e-5f) << "the timer keeps its value";
    EXPECT_TRUE(Log::Contains("near attack"));
}

TEST_F(TigerLoop, ChangingToTheStateItIsInSendsAndResetsNothing) {
    SaveHeroLevel(3);
    Build();
    anim().SetTrigger("Dodge");
    journal().Clear();
    Enter("idle");
    EXPECT_TRUE(journal().lines.empty());
    EXPECT_TRUE(anim().IsTriggerSet("Dodge"));
    Enter("cautious");
    EXPECT_EQ(journal().lines,
              (std::vector<std::string>{"Hero: TigerStateChanged(cautious)", "CautiousSound: Play"}));
    EXPECT_FALSE(anim().IsTriggerSet("Dodge"));
    EXPECT_TRUE(Log::Contains("Tiger => cautious"));
}

TEST_F(TigerLoop, AtHalfTimeScaleTheTimerRunsAtAQuarterAndRoutinesAtHalf) {
    SaveHeroLevel(3);
    Build();
    tiger().NextAIUpdateTimer = 5.0f;
    world.Clock().timeScale = 0.5f;
    runner.RunSeconds(2.0);
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 4.5f, 1e-3f);
}

}  // namespace
}  // namespace kestrava::testing
