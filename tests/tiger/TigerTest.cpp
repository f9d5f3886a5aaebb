/*
 * Runs the tiger in a simulated world frame by frame and checks its state, timers, animator
 * parameters, log and the messages it sends. Chance is pinned by seeding: a search finds a seed
 * whose first draw falls on the wanted side of a bound, and the world's random source gets that
 * seed just before the draw under test. TigerLoop adds the seeded scene start and direct state
 * entry to the shared fixture, and the table-driven suites derive from it. A hero level must be
 * saved before the build, because the scene start derives the tiger's skill from it. Where a test
 * switches the animator off, the tiger's own routines are what it measures.
 */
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

// One step at 60 frames per second, taken off where a timer has already run for a single frame.
constexpr float Frame = 1.0f / 60.0f;

// The first real draw of a fresh source seeded with `seed`, as the tiger's first draw will be.
float FirstDraw(std::uint64_t seed, float a = 0.0f, float b = 1.0f) {
    // A source of its own, so that probing leaves the world's source where it was.
    Random probe(seed);
    return probe.Range(a, b);
}

// A seed whose first draw in [0, 1] is below (or, with `below` false, at least) `bound`.
std::uint64_t SeedWhoseFirstDraw(bool below, float bound, float a = 0.0f, float b = 1.0f) {
    // The search has no upper limit, so the bound must lie inside the range from `a` to `b`; a
    // side no draw can fall on would keep it running.
    for (std::uint64_t seed = 1;; ++seed) {
        // Comparing the two booleans covers both sides in one test. A draw equal to the bound
        // counts as high, so 0.1 against a bound of 0.1 fits `below` false.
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
        // The seeding has to sit between waking and the first frame: earlier, a draw made while
        // waking could use up the chosen value; later, the scene start would already have drawn.
        BuildWithoutFrame(endless);
        world.GetRandom().Seed(seed);
        runner.RunFrames(1);
    }
    // Enters a state without waiting for a decision. Naming the state the tiger is already in does
    // nothing, so tests that repeat an entry leave the state in between.
    void Enter(const std::string& state) { tiger().StartRoutine(tiger().ChangeState(state)); }
};

// --- Skill by level ---

struct SkillCase {
    int level;
    float dodgeSkill;
    float attackFrequency;
};

// GoogleTest finds this overload through the argument's namespace and prints it on a failure
// instead of the raw bytes.
void PrintTo(const SkillCase& c, std::ostream* out) { *out << "level " << c.level; }

class TigerSkill : public TigerLoop, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(TigerSkill, GrowsWithTheHeroLevelUpToTenAndFive) {
    const SkillCase c = GetParam();
    SaveHeroLevel(c.level);
    // A draw of at least 0.1 keeps the override out; from level 2 on, a lower one would put 0.9 in
    // place of the computed frequency.
    BuildSeeded(SeedWhoseFirstDraw(false, 0.1f));
    EXPECT_NEAR(tiger().DodgeSkill, c.dodgeSkill, 1e-5f) << "level " << c.level;
    EXPECT_NEAR(tiger().AttackFrequency, c.attackFrequency, 1e-5f) << "level " << c.level;
    EXPECT_TRUE(Log::Contains("DodgeSkill = "));
    EXPECT_TRUE(Log::Contains("AttackFrequency = "));
}

// The rows follow 0.1 + 0.04 * min(level, 10) for the dodge and 0.3 + 0.12 * min(level, 5) for the
// attack: level 3 gives 0.22 and 0.66. Level 25 repeats level 10 to show that both caps hold.
INSTANTIATE_TEST_SUITE_P(Tiger, TigerSkill,
                         ::testing::Values(SkillCase{0, 0.10f, 0.30f}, SkillCase{1, 0.14f, 0.42f},
                                           SkillCase{2, 0.18f, 0.54f}, SkillCase{3, 0.22f, 0.66f},
                                           SkillCase{4, 0.26f, 0.78f}, SkillCase{5, 0.30f, 0.90f},
                                           SkillCase{6, 0.34f, 0.90f}, SkillCase{7, 0.38f, 0.90f},
                                           SkillCase{8, 0.42f, 0.90f}, SkillCase{9, 0.46f, 0.90f},
                                           SkillCase{10, 0.50f, 0.90f}, SkillCase{25, 0.50f, 0.90f}),
                         [](const ::testing::TestParamInfo<SkillCase>& param) {
                             // GoogleTest needs names that are unique within the suite and made of
                             // letters, digits and underscores.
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
    // The cap at level 10 is left out of this formula because the cases stop at level 4.
    EXPECT_NEAR(tiger().DodgeSkill, 0.1f + 0.04f * static_cast<float>(c.level), 1e-5f) << "untouched";
}

// At level 2 the same tiger gets 0.9 or 0.54 depending on the draw alone, while levels 1 and 0
// keep 0.42 and 0.30 in spite of a low draw.
INSTANTIATE_TEST_SUITE_P(Tiger, TigerOverride,
                         ::testing::Values(OverrideCase{"LevelTwoLowDraw", 2, true, 0.9f},
                                           OverrideCase{"LevelTwoHighDraw", 2, false, 0.54f},
                                           OverrideCase{"LevelOneNeverOverridden", 1, true, 0.42f},
                                           OverrideCase{"LevelZeroNeverOverridden", 0, true, 0.30f},
                                           OverrideCase{"LevelFourLowDraw", 4, true, 0.9f}),
                         [](const ::testing::TestParamInfo<OverrideCase>& param) {
                             return param.param.story;
                         });

TEST_F(TigerLoop, InEndlessModeKeepsTheSkillTheSceneGaveIt) {
    SaveHeroLevel(10);
    // Level 10 and the low draw would each lead to an attack frequency of 0.9, so the 0.5 below
    // shows that neither was applied.
    BuildSeeded(SeedWhoseFirstDraw(true, 0.1f), true);
    EXPECT_FLOAT_EQ(tiger().DodgeSkill, 0.5f);
    EXPECT_FLOAT_EQ(tiger().AttackFrequency, 0.5f);
}

// --- The decision timer ---

TEST_F(TigerLoop, AStartAIDuringTheArenasCreationIsReplacedByFiveSecondsAtSceneStart) {
    SaveHeroLevel(3);  // no lessons: the arena starts the tiger as it wakes
    // Stopping before the first frame shows the value StartAI left, which the scene start then
    // overwrites.
    BuildWithoutFrame();
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 1.0f) << "StartAI above level 0";
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    runner.RunFrames(1);
    // The scene start sets 5 s and the same frame already counts down once, which leaves about
    // 4.983.
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 5.0f - Frame, 1e-5f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    EXPECT_EQ(tiger().State, "idle");

    // The first decision comes 5 s into the match.
    HeroSays("idle");
    // With the frame above this makes about 4.92 s, just short of the decision; the next 0.2 s
    // carry the match past 5 s.
    runner.RunSeconds(4.9);
    EXPECT_EQ(tiger().State, "idle");
    runner.RunSeconds(0.2);
    // An idle tiger's decision ends in attacking or walking depending on the draw, so the test
    // accepts whichever comes.
    EXPECT_NE(tiger().State, "idle");
}

TEST_F(TigerLoop, AStartAIAtTheEndOfTheWalkLessonGivesANewPlayerSevenSeconds) {
    Build(false, true);
    EXPECT_FALSE(tiger().NextAIUpdateEnabled) << "the lesson holds the tiger back";
    tigerObject().SendMessage("StartAI");
    // No frame runs between the message and the check, so the timer can be compared with its full
    // value.
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 7.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
}

TEST_F(TigerLoop, AStartAIAboveLevelZeroGivesOneSecond) {
    SaveHeroLevel(2);
    Build(false, true);
    // Lowered first, so that the flag found raised afterwards is StartAI's doing.
    tiger().NextAIUpdateEnabled = false;
    tigerObject().SendMessage("StartAI");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 1.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
}

TEST_F(TigerLoop, DecidesNothingBeforeTheHeroHasReportedAState) {
    SaveHeroLevel(3);
    Build();
    // Makes the attack certain once a decision is allowed, so the missing report is what holds the
    // tiger back.
    tiger().AttackFrequency = 1.0f;
    PlaceHero({0.0f, 0.0f, -1.0f});  // within leaping distance, too
    // Eight seconds outlast the 5 s of the scene start. The timer has run out and the hero is
    // near, yet both routes to an attack wait for the first report.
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
    // Drops what the build recorded, since the journal is compared line by line below.
    journal().Clear();
    tiger().DecideAction(false);
    EXPECT_EQ(tiger().State, "attacking");
    // The timer is loaded with 5 s although the loop is stopped; the flag below is what keeps it
    // from deciding again.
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
    // Rules the attack out, so that decisions alternate strictly between walking and idle.
    tiger().AttackFrequency = 0.0f;
    std::set<float> walking;
    std::set<float> idling;
    std::set<int> directions;
    // Two hundred rounds give each duration and both directions ample chance to appear, so the
    // sets can be compared as wholes. Exact comparison of the floats works because the timers hold
    // whole seconds.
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
        // Counting down from infinity leaves infinity, so the timer cannot run out even if the
        // loop were enabled again without a new value.
        EXPECT_TRUE(std::isinf(tiger().NextAIUpdateTimer));
        EXPECT_FALSE(tiger().NextAIUpdateEnabled);
        EXPECT_TRUE(tiger().LastPlayerState.empty()) << "no more decisions until idle or walking";
    }
}

TEST_F(TigerLoop, LeapsAtAHeroCloserThanFiveUnitsWithoutWaitingForTheTimer) {
    SaveHeroLevel(3);
    Build();
    HeroSays("walking");
    // Well above zero, so a leap in the next frame cannot come from a timed decision.
    tiger().NextAIUpdateTimer = 3.0f;
    PlaceHero({0.0f, 0.0f, -1.9f});  // 4.9 units from the tiger
    runner.RunFrames(1);
    EXPECT_EQ(tiger().State, "attacking");
    EXPECT_FALSE(tiger().NextAIUpdateEnabled);
    // One frame came off the 3 s and nothing was reloaded, unlike a timed attack, which sets the
    // timer to 5 s.
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 3.0f - Frame, 1e-5f) << "the timer keeps its value";
    EXPECT_TRUE(Log::Contains("near attack"));
}

TEST_F(TigerLoop, ChangingToTheStateItIsInSendsAndResetsNothing) {
    SaveHeroLevel(3);
    Build();
    // Serves as a marker: a real change of state clears the trigger, while a repeated one leaves
    // it set.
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
    // Keeps the animator's states out of the way, so the reset in the log marks the end of the
    // dodge's routine.
    anim().SetEnabled(false);
    tiger().NextAIUpdateTimer = 5.0f;
    // The timer multiplies a frame time that is already scaled by the scale once more, 0.5 * 0.5 =
    // 0.25, while a routine waits in plain game time and so runs at 0.5.
    world.Clock().timeScale = 0.5f;
    // A dodge's routine reports the tiger ready 1.9 s of game time after it starts: 3.8 s here.
    Enter("dodging");
    runner.RunSeconds(2.0);
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 4.5f, 1e-3f) << "the timer: a quarter of 2 s";
    runner.RunSeconds(1.75);
    EXPECT_FALSE(Log::Contains("Tiger reset")) << "the routine at 1.875 s of game time";
    runner.RunSeconds(0.1);
    EXPECT_TRUE(Log::Contains("Tiger reset")) << "the routine at 1.925 s of game time";
    // The three runs add up to 3.85 real seconds, so 0.9625 s came off and about 4.04 remain.
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 5.0f - 3.85f * 0.25f, 1e-3f);
}

// --- The dodge decision ---

struct DodgeCase {
    const char* story;
    const char* tigerState;
    // The limit between weak and full is 1: at 0.99 a tiger with no skill still dodges, at 1.0 it
    // needs the skill or an earlier hurt.
    float attackPower;
    bool lastAttackHurted;
    // The cases use 0 or 1, so the skill test has a certain outcome and needs no seed.
    float dodgeSkill;
    const char* stateAfter;
    bool hurtedAfter;
};

void PrintTo(const DodgeCase& c, std::ostream* out) { *out << c.story; }

class TigerDodge : public TigerLoop, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(TigerDodge, RunsItsThreeTestsInOrderEachSeeingTheStateTheOthersLeft) {
    const DodgeCase c = GetParam();
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);  // the dodge is the tiger's decision alone here
    Enter(c.tigerState);
    tiger().LastAttackHurted = c.lastAttackHurted;
    tiger().DodgeSkill = c.dodgeSkill;
    // The tiger looks at the hero's last strike when the message arrives, so the power must be in
    // place before it is sent.
    hero().lastAttackPower = c.attackPower;
    journal().Clear();
    tigerObject().SendMessage("DodgeIfWanted");
    EXPECT_EQ(tiger().State, c.stateAfter) << c.story;
    EXPECT_EQ(tiger().LastAttackHurted, c.hurtedAfter) << c.story;
    // Entered once at most: a state already entered is not announced again.
    EXPECT_LE(journal().Count("Hero: TigerStateChanged(dodging)"), 1u) << c.story;
}

// The first two rows show that a weak strike needs neither caution nor skill. A full strike asks
// for a cautious tiger first: the last row has both the hurt flag and a skill of 1, yet the idle
// tiger stays idle and keeps its flag. Where a dodge follows, the flag ends up false.
INSTANTIATE_TEST_SUITE_P(
    Tiger, TigerDodge,
    ::testing::Values(
        DodgeCase{"AWeakStrikeIsAlwaysDodged", "cautious", 0.99f, false, 0.0f, "dodging", false},
        DodgeCase{"AWeakStrikeIsDodgedEvenByATigerThatIsNotCautious", "idle", 0.5f, false, 0.0f, "dodging",
                  false},
        DodgeCase{"AWeakStrikeClearsTheHurtFlag", "cautious", 0.2f, true, 0.0f, "dodging", false},
        DodgeCase{"AFullStrikeRightAfterOneThatHurtIsDodged", "cautious", 1.0f, true, 0.0f, "dodging", false},
        DodgeCase{"AFullStrikeIsDodgedWithTheSkill", "cautious", 1.5f, false, 1.0f, "dodging", false},
        DodgeCase{"AFullStrikeFindsAnUnskilledTigerCautious", "cautious", 1.0f, false, 0.0f, "cautious",
                  false},
        DodgeCase{"AFullStrikeOnAnIdleTigerChangesNothing", "idle", 1.0f, true, 1.0f, "idle", true}),
    [](const ::testing::TestParamInfo<DodgeCase>& param) { return param.param.story; });

// --- The cautious check ---

TEST_F(TigerLoop, TheCautiousAnimationSendsTheTigerBackToIdleOnceTheHeroStopsAttacking) {
    SaveHeroLevel(3);
    Build();
    HeroSays("attacking");
    // The report above turns the tiger cautious, but the later check looks at the hero's own
    // state, so both have to be set. Further down only this field changes, and that is enough to
    // end the caution.
    hero().state = "attacking";
    // The test graph checks a second into the cautious loop.
    runner.RunSeconds(1.1);
    EXPECT_TRUE(Log::Contains("Checking Cautious"));
    EXPECT_FALSE(Log::Contains("Cancelling Cautious"));
    EXPECT_EQ(tiger().State, "cautious") << "the hero still attacks";

    // Leaving the cautious state and coming back re-arms the check.
    hero().state = "idle";
    anim().Play("Idle");
    // One frame in another animation lets the animator leave the cautious state; without it the
    // second Play might not count as a new entry.
    runner.RunFrames(1);
    anim().Play("Cautious");
    runner.RunSeconds(1.1);
    EXPECT_TRUE(Log::Contains("Cancelling Cautious"));
    EXPECT_EQ(tiger().State, "idle");
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    // The check fires about 1 s into a run of 1.1 s, so the new 1 s timer may have lost up to a
    // tenth.
    EXPECT_NEAR(tiger().NextAIUpdateTimer, 1.0f, 0.1f);
}

// --- Readiness ---

TEST_F(TigerLoop, RestartAIBringsItBackToIdleUnlessItIsDeadOrHasWon) {
    SaveHeroLevel(3);
    Build();
    for (const char* state : {"cautious", "attacking", "stalemate", "dodging"}) {
        Enter(state);
        tigerObject().SendMessage("RestartAI");
        EXPECT_EQ(tiger().State, "idle") << "from " << state;
        // Compared in full because no frame follows the message; 2 s is this operation's own
        // delay, against 7 s or 1 s for StartAI.
        EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 2.0f);
        EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    }
    for (const char* state : {"won", "die"}) {
        Enter(state);
        tigerObject().SendMessage("RestartAI");
        EXPECT_EQ(tiger().State, state) << "ignores RestartAI";
        // The round before ended with the loop enabled, so finding it off after entering "won"
        // shows that the entry stopped it and RestartAI did not turn it on again.
        EXPECT_FALSE(tiger().NextAIUpdateEnabled);
    }
}

TEST_F(TigerLoop, ResetReportsTheTigerReadyExceptWhenItIsDead) {
    SaveHeroLevel(3);
    Build();
    Enter("dodging");
    tiger().Reset();
    EXPECT_TRUE(arena().TigerReady);
    // Lowered by hand, so that a second report from the dead tiger would show.
    arena().TigerReady = false;
    Enter("die");
    tiger().Reset();
    EXPECT_FALSE(arena().TigerReady);
    EXPECT_TRUE(Log::Contains("Tiger reset"));
}

// --- Stalemates ---

struct StalemateCase {
    const char* story;
    const char* tigerState;
    float timer;
    bool canRoar;
    float secondsSinceLast;
    // A share of 0.7 out of 3, or a chance of about 23 %.
    bool lowDraw;  // the draw in [0, 3] is below 0.7
    bool expected;
};

void PrintTo(const StalemateCase& c, std::ostream* out) { *out << c.story; }

class TigerStalemateChance : public TigerLoop, public ::testing::WithParamInterface<StalemateCase> {};

TEST_P(TigerStalemateChance, IsGrantedOnlyToAnIdleOrWalkingTigerThatHasAttackedOnce) {
    const StalemateCase c = GetParam();
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    Enter(c.tigerState);
    tiger().NextAIUpdateTimer = c.timer;
    tiger().CanRoar = c.canRoar;
    const auto now = static_cast<float>(world.Clock().time);
    // May come out negative soon after the start; what counts is the distance from now.
    tiger().LastStalemateTime = now - c.secondsSinceLast;
    // Seeded last, because entering the walking state draws from the same source and would use up
    // the chosen value.
    world.GetRandom().Seed(SeedWhoseFirstDraw(c.lowDraw, 0.7f, 0.0f, 3.0f));
    EXPECT_EQ(tiger().CanStalemate(), c.expected) << c.story;
    // A granted stalemate stamps the present time, which starts the sixty seconds anew; a refusal
    // leaves the old stamp alone.
    EXPECT_FLOAT_EQ(tiger().LastStalemateTime, c.expected ? now : now - c.secondsSinceLast) << c.story;
    // The draw is taken whatever the answer: the next one is the seed's second.
    Random probe(SeedWhoseFirstDraw(c.lowDraw, 0.7f, 0.0f, 3.0f));
    probe.Range(0.0f, 3.0f);
    EXPECT_FLOAT_EQ(world.GetRandom().Range(0.0f, 1.0f), probe.Range(0.0f, 1.0f)) << c.story;
}

// The time limit is strict: 60.0 s with a high draw is refused and 60.5 s is granted. The last
// four rows combine a low draw with a long wait of 70 s, so each refusal comes from the one
// condition its name gives: no attack yet, a timer at 1 s, or the wrong state.
INSTANTIATE_TEST_SUITE_P(
    Tiger, TigerStalemateChance,
    ::testing::Values(
        StalemateCase{"IdleWithALuckyDraw", "idle", 3.0f, true, 10.0f, true, true},
        StalemateCase{"WalkingWithALuckyDraw", "walking", 3.0f, true, 10.0f, true, true},
        StalemateCase{"AnUnluckyDraw", "idle", 3.0f, true, 10.0f, false, false},
        StalemateCase{"AfterSixtySecondsAnUnluckyDrawStillWins", "idle", 3.0f, true, 60.5f, false, true},
        StalemateCase{"ExactlySixtySecondsIsNotEnough", "idle", 3.0f, true, 60.0f, false, false},
        StalemateCase{"BeforeTheFirstAttack", "idle", 3.0f, false, 70.0f, true, false},
        StalemateCase{"LessThanASecondToTheDecision", "walking", 1.0f, true, 70.0f, true, false},
        StalemateCase{"WhileCautious", "cautious", 3.0f, true, 70.0f, true, false},
        StalemateCase{"WhileAttacking", "attacking", 3.0f, true, 70.0f, true, false}),
    [](const ::testing::TestParamInfo<StalemateCase>& param) { return param.param.story; });

// --- Timed moves and turns ---

TEST_F(TigerLoop, ATimedMoveLandsExactlyOnItsTargetAndEndsTheFrameAfter) {
    SaveHeroLevel(3);
    Build();
    Enter("attacking");  // neither idle facing nor circling
    anim().SetEnabled(false);
    const Vec3 start = tiger().GetTransform().Position();
    const Vec3 target{1.25f, 0.0f, -0.75f};
    tiger().StartMoveToTarget(target, 0.0f, 0.5f);
    // A quarter of a second is 15 frames, half of the move. The tolerances are smaller than one
    // frame's step, a thirtieth of the path, so being a frame early or late would fail.
    runner.RunSeconds(0.25);
    const Vec3 half = tiger().GetTransform().Position();
    EXPECT_NEAR(half.x, start.x + (target.x - start.x) * 0.5f, 0.02f);
    EXPECT_NEAR(half.z, start.z + (target.z - start.z) * 0.5f, 0.05f);
    // The frame that takes the move time past 0.5 s still moves the tiger, held to the end of the
    // path. That is why the position can be compared exactly and why the flag falls one frame
    // later.
    runner.RunUntil([&] { return tiger().CurrentMoveTime > 0.5f; });
    EXPECT_EQ(tiger().GetTransform().Position(), target);
    EXPECT_TRUE(tiger().CanMoveToTarget);
    runner.RunFrames(1);
    EXPECT_FALSE(tiger().CanMoveToTarget);
    EXPECT_EQ(tiger().GetTransform().Position(), target);
}

TEST_F(TigerLoop, AtTimeScaleOneHundredthATimedMoveAdvancesATenThousandthPerRealSecond) {
    SaveHeroLevel(3);
    Build();
    Enter("attacking");
    anim().SetEnabled(false);
    tiger().GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    tiger().StartMoveToTarget({10.0f, 0.0f, 0.0f}, 0.0f, 1.0f);
    world.Clock().timeScale = 0.01f;
    runner.RunSeconds(1.0);
    // The scale enters twice, 0.01 * 0.01 = 0.0001, so one real second covers 0.001 of the 10
    // units.
    EXPECT_NEAR(tiger().GetTransform().Position().x, 10.0f * 1e-4f, 1e-5f);
}

TEST_F(TigerLoop, ATurnEndsExactlyOnItsTargetAndCirclingWaitsForIt) {
    SaveHeroLevel(3);
    Build();
    HeroSays("idle");
    tiger().WalkDirection = 1;
    Enter("walking");
    anim().SetEnabled(false);
    // Keeps a timed decision from ending the walk during the test.
    tiger().NextAIUpdateTimer = 100.0f;
    // Has to follow the entry, because entering the walk sets a turn target too. The value is a
    // direction to look in, not an angle.
    tiger().TurnTargetRotation = {1.0f, 0.0f, 0.0f};
    const Vec3 before = tiger().GetTransform().Position();
    tiger().TurnStart(0.2f);
    runner.RunSeconds(0.3);
    EXPECT_FALSE(tiger().CanRotateToTarget);
    EXPECT_EQ(tiger().GetTransform().Rotation(), Quat::LookRotation({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(tiger().GetTransform().Position(), before) << "no circling while turning";
    // The 0.2 s turn was over within the 0.3 s run, yet the tiger stood still for the rest:
    // circling resumes with TurnEnd, not when the time is up.
    tiger().TurnEnd();
    runner.RunFrames(1);
    EXPECT_NE(tiger().GetTransform().Position(), before);
}

TEST_F(TigerLoop, CirclesItsOwnCentreAtTheWalkSpeedWithTheTimeScaleEnteringTwice) {
    SaveHeroLevel(3);
    Build();
    HeroSays("idle");
    PlaceHero({0.0f, 0.0f, -30.0f});  // out of leaping distance
    tiger().WalkDirection = -1;       // -1 turns it clockwise seen from above
    Enter("walking");
    anim().SetEnabled(false);
    tiger().NextAIUpdateTimer = 100.0f;
    tiger().GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    world.Clock().timeScale = 0.5f;
    runner.RunSeconds(4.0);  // 4 real s: 2 game s, scaled again to 1 s of circling at 10 degrees
    const Vec3 p = tiger().GetTransform().Position();
    // Measured from the +z axis, where the tiger was placed, so the angle starts at 0 and equals
    // the arc walked.
    const float degrees = std::atan2(p.x, p.z) * 180.0f / 3.14159265f;
    EXPECT_NEAR(degrees, 10.0f, 0.2f);
    // Circling must keep the radius; a drift would carry the tiger away from the centre over a
    // long walk.
    EXPECT_NEAR(Length(p), 3.0f, 1e-4f);
}

// --- State entries ---

TEST_F(TigerLoop, ADodgeStepsAQuarterCircleToOneSideAndReportsReadyAfterTwoSeconds) {
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    Enter("cautious");
    // One seed for each half of the draw, so both sides are tried: below 0.5 gives side -1, the
    // rest side 1.
    for (const std::uint64_t seed : {SeedWhoseFirstDraw(true, 0.5f), SeedWhoseFirstDraw(false, 0.5f)}) {
        tiger().GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
        arena().TigerReady = false;
        world.GetRandom().Seed(seed);
        Enter("dodging");
        const int side = FirstDraw(seed) < 0.5f ? -1 : 1;
        EXPECT_EQ(tiger().DodgeDirection, side);
        EXPECT_EQ(anim().GetInteger("DodgeDirection"), side);
        EXPECT_TRUE(anim().IsTriggerSet("Dodge"));
        // The tangent at (0, 0, 3) is (-1, 0, 0): the quarter point on the chosen side.
        const Vec3 away{-3.0f * static_cast<float>(side), 0.0f, 0.0f};
        // A direction from the tiger to the landing point, not the point itself: for side -1 that
        // is (3, 0, 0) - (0, 0, 3) = (3, 0, -3).
        EXPECT_EQ(tiger().TurnTargetRotation, (away - Vec3{0.0f, 0.0f, 3.0f}));
        // The checks straddle the routine's delays, counted from the entry: at 0.15 s no move yet,
        // at 0.25 s the move has its target, at 0.45 s the tiger aims at the hero, at 1.85 s it is
        // not ready and at 1.95 s it is.
        runner.RunSeconds(0.15);
        EXPECT_FALSE(tiger().CanMoveToTarget);
        runner.RunSeconds(0.1);
        EXPECT_EQ(tiger().MoveTargetPos, away);
        runner.RunSeconds(0.2);
        // Aimed from the landing point, so the tiger faces the hero once it has arrived.
        EXPECT_EQ(tiger().TurnTargetRotation, heroObject().GetTransform().Position() - away);
        runner.RunSeconds(1.4);
        EXPECT_FALSE(arena().TigerReady);
        runner.RunSeconds(0.1);
        EXPECT_TRUE(arena().TigerReady);
        EXPECT_EQ(tiger().GetTransform().Position(), away);
        // Leaves the dodge, since entering it a second time in a row would do nothing.
        Enter("cautious");
    }
}

TEST_F(TigerLoop, WalkingSetsTheAnimationsDirectionAndExpressionAndClearsTheExpressionThreeSecondsLater) {
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    struct Case {
        float draw;  // the expression's draw must fall on this side of the bounds
        float expression;
        bool roars;
    };
    // The draw picks among three bands: below 0.3 gives expression 0, from 0.3 to below 0.6 gives
    // 0.5, and from 0.6 on gives 1 with a roar.
    for (const Case c : {Case{0.1f, 0.0f, false}, Case{0.45f, 0.5f, false}, Case{0.8f, 1.0f, true}}) {
        std::uint64_t seed = 1;
        // Searched here because the middle band has two bounds and the shared helper takes one.
        for (;; ++seed) {
            const float r = FirstDraw(seed);
            if ((c.expression == 0.0f && r < 0.3f) || (c.expression == 0.5f && r >= 0.3f && r < 0.6f) ||
                (c.expression == 1.0f && r >= 0.6f)) {
                break;
            }
        }
        // Ends the walk of the round before, so the next entry is a real change of state. The hero
        // reports nothing in this test, so no decision cuts a walk short either.
        Enter("idle");
        tiger().GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
        tiger().WalkDirection = -1;
        journal().Clear();
        world.GetRandom().Seed(seed);
        Enter("walking");
        EXPECT_EQ(anim().GetInteger("Walk"), -1);
        // The look direction has the opposite sign of the walk: -1 walks, +1 looks.
        EXPECT_FLOAT_EQ(anim().GetFloat("WalkLookDirection"), 1.0f);
        EXPECT_FLOAT_EQ(anim().GetFloat("WalkExpression"), c.expression) << c.draw;
        EXPECT_EQ(journal().Has("RoarSound: Play"), c.roars) << c.draw;
        // At (0, 0, 3) the centre is along -z (at the tiger's height, 0): s = +1 for a walk to -1.
        EXPECT_EQ(tiger().TurnTargetRotation, (Cross(Vec3{0.0f, 0.0f, -1.0f}, Vec3::Up())));
        runner.RunSeconds(2.9);
        EXPECT_FLOAT_EQ(anim().GetFloat("WalkExpression"), c.expression);
        runner.RunSeconds(0.2);
        EXPECT_FLOAT_EQ(anim().GetFloat("WalkExpression"), 0.0f);
    }
}

TEST_F(TigerLoop, IdleAimsItsNextTurnAtTheHeroAtItsOwnHeightAndFacesTheHeroByFrameTime) {
    SaveHeroLevel(3);
    Build();
    anim().SetEnabled(false);
    // The tiger starts out idle, and entering idle again would set no turn target.
    Enter("cautious");
    tiger().GetTransform().SetPosition({0.0f, 0.5f, 3.0f});
    PlaceHero({6.0f, 2.0f, 3.0f});  // 6 units away: no leap
    Enter("idle");
    EXPECT_EQ(tiger().TurnTargetRotation, (Vec3{6.0f, 0.5f, 0.0f})) << "the height is the tiger's, not zero";
    EXPECT_EQ(anim().GetInteger("Walk"), 0);
    // The idle facing takes frame time alone: at half time scale it still turns, at a factor of 1/12.
    world.Clock().timeScale = 0.5f;
    tiger().GetTransform().SetRotation(Quat::Identity());
    runner.RunFrames(1);
    // The facing uses the true height difference, 2.0 - 0.5 = 1.5, unlike the turn target above,
    // which holds the tiger's own height of 0.5.
    const Quat target = Quat::LookRotation(Vec3{6.0f, 1.5f, 0.0f});
    EXPECT_NEAR(
        Angle(tiger().GetTransform().Rotation(), Slerp(Quat::Identity(), target, 0.5f / 60.0f * 10.0f)), 0.0f,
        0.05f);
    // Each frame leaves 11/12 of the remaining angle, so after 180 frames of a turn of about 90
    // degrees almost nothing is left.
    runner.RunSeconds(3.0);
    EXPECT_LT(Angle(tiger().GetTransform().Rotation(), target), 0.5f);
}

TEST_F(TigerLoop, InEndlessModeTheTigerAttacksFirstHalfTheTime) {
    SaveHeroLevel(3);
    Build(true);
    anim().SetEnabled(false);
    // A draw of at least 0.5 refuses the attack, and a refusal must leave the state, the timer and
    // the loop as they were.
    world.GetRandom().Seed(SeedWhoseFirstDraw(false, 0.5f));
    tiger().NextAIUpdateTimer = 2.0f;
    tiger().NextAIUpdateEnabled = true;
    EXPECT_FALSE(tiger().AttackIfWanted());
    EXPECT_EQ(tiger().State, "idle");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 2.0f);
    EXPECT_TRUE(tiger().NextAIUpdateEnabled);
    // Seeded again because the refused attempt has already taken its draw.
    world.GetRandom().Seed(SeedWhoseFirstDraw(true, 0.5f));
    EXPECT_TRUE(tiger().AttackIfWanted());
    EXPECT_EQ(tiger().State, "attacking");
    EXPECT_FLOAT_EQ(tiger().NextAIUpdateTimer, 5.0f);
    EXPECT_FALSE(tiger().NextAIUpdateEnabled);
}

}  // namespace
}  // namespace kestrava::testing
