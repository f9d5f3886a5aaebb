/*
 * Plays the tap contest on a headless runner and reads the result from three places: the meter,
 * the clock's time scale, and a journal of calls made to the hero and the sounds. A contest opens
 * at half a meter in slow motion; taps raise it, frames without a tap lower it, and the verdict
 * puts normal speed back. Since the verdict resets the time scale, a test that opens another
 * contest has to slow the clock again first. The starting push is settled while the scene is
 * built, so a saved hero level must come before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaMatch.h"
#include "engine/AudioSource.h"
#include "engine/ui/Image.h"

namespace kestrava {
namespace {

using testing::ArenaMatch;
using testing::BareArena;

// The tap contest as the hero runs it: the time scale held at 0.003 and the contest opened.
class TapContest : public ArenaMatch {
protected:
    // The order matters: building creates the arena that the later lines use, and clearing the
    // journal last drops the opening sound, so a test can compare the whole journal with what its
    // own taps caused.
    BareArena& Open(bool endless = false) {
        BareArena& built = Build(endless);
        world.Clock().timeScale = 0.003f;
        arena().StartStalemate();
        journal().Clear();
        return built;
    }
    // This is the shown fill, which trails StalemateValue: after one frame without a tap the value
    // is 0.4975 while the fill is still 0.499875.
    float Fill() const { return bare->meter->FillAmount(); }
    // Stays true once a verdict is in the journal, until the journal is cleared.
    bool Decided() const {
        return journal().Has("Hero: SetStalemateWon(true)") || journal().Has("Hero: SetStalemateWon(false)");
    }
};

// The meter opens at 0.5 and a tap adds 0.1, so four taps give 0.9 and the fifth reaches 1.0.
TEST_F(TapContest, FiveTapsOnFiveFramesWinOnTheFifthAndFourStopAtNineTenths) {
    Open();
    const std::vector<float> fills = {0.6f, 0.7f, 0.8f, 0.9f};
    for (float fill : fills) {
        TapFrame();
        EXPECT_NEAR(Fill(), fill, 1e-5f) << "a tap shows at once";
        EXPECT_FALSE(Decided());
    }
    EXPECT_TRUE(arena().IsInStalemate);
    EXPECT_EQ(TimeScale(), 0.003f);

    // The expected pitch is 0.8 + 0.6 × fill: 1.16 at a fill of 0.6, and 1.4 at the full meter.
    TapFrame();
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(arena().IsInStalemate);
    EXPECT_EQ(TimeScale(), 1.0f) << "normal speed returns with the verdict";
    // Each tap sounds at its pitch along the scene's range 0.8 to 1.4, then the contest closes.
    EXPECT_EQ(journal().lines, (std::vector<std::string>{
                                   "StalemateTapSound: PlayPitch(1.16)", "StalemateTapSound: PlayPitch(1.22)",
                                   "StalemateTapSound: PlayPitch(1.28)", "StalemateTapSound: PlayPitch(1.34)",
                                   "StalemateTapSound: PlayPitch(1.4)", "StalemateSound: Stop",
                                   "StalemateAfterSound: Play", "Hero: SetStalemateWon(true)"}));
}

TEST_F(TapContest, FramesWithoutATapLetTheTigerPushTheMeterDown) {
    Open();
    // Push 50 for a new player: 50 × 0.003 / 60 = 0.0025 of the meter a frame.
    runner.RunFrames(1);
    EXPECT_NEAR(arena().StalemateValue, 0.4975f, 1e-5f);
    // The shown fill follows a twentieth of the way each frame.
    EXPECT_NEAR(Fill(), 0.5f + (0.4975f - 0.5f) * 0.05f, 1e-5f);
    // A tap frame has no push: the value rises by exactly the tap.
    TapFrame();
    EXPECT_NEAR(arena().StalemateValue, 0.5975f, 1e-5f);
    // A tap brings the fill straight to the value, wiping out the lag left by the frame before.
    EXPECT_NEAR(Fill(), 0.5975f, 1e-5f);
}

TEST_F(TapContest, WithoutTapsAtPushOneHundredTheHeroLosesBeforeTheThreeSecondMark) {
    // Level 1 doubles a new player's push, so a frame costs 0.005 and the opening 0.5 lasts 100
    // frames.
    SaveHeroLevel(1);
    Open();
    ASSERT_EQ(arena().StalemateTigerDecrement, 100.0f);
    int frames = 0;
    // The limit of 180 frames is 3 real seconds at 60 frames a second. With the fill closing a
    // twentieth of the gap each frame, it trails the value by about 0.094 at frame 100 and needs
    // some 44 more frames to fall to 0.01.
    const bool decided = runner.RunUntil(
        [&] {
            ++frames;
            EXPECT_GE(Fill(), 0.0f);
            return Decided();
        },
        180);
    ASSERT_TRUE(decided) << "no verdict within 3 real seconds";
    // The value is empty after 100 frames; the shown fill reaches 0.01 a little later.
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 180);
    EXPECT_TRUE(journal().Has("Hero: SetStalemateWon(false)"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_LE(Fill(), 0.01f);
}

struct ForcedStop {
    float fill;
    bool heroWins;
};

// GoogleTest finds this overload by the argument's type and prints it for a failing case in place
// of the struct's raw bytes.
void PrintTo(const ForcedStop& c, std::ostream* out) { *out << "fill " << c.fill; }

class ForcedStopOfTheContest : public TapContest, public ::testing::WithParamInterface<ForcedStop> {};

TEST_P(ForcedStopOfTheContest, IsDecidedByTheShownFillAboveSevenTenths) {
    // An endless match is needed here, because in a normal one even a clean win leaves the push
    // alone and the check on it would prove nothing.
    Open(true);
    const float pushBefore = arena().StalemateTigerDecrement;
    // Only the picture's fill is set, not StalemateValue, so a win at 0.71 shows that the verdict
    // reads what the player sees.
    bare->meter->SetFillAmount(GetParam().fill);
    arena().ForceStopStalemate();
    EXPECT_TRUE(journal().Has(std::string("Hero: SetStalemateWon(") +
                              (GetParam().heroWins ? "true" : "false") + ")"));
    EXPECT_FALSE(arena().IsInStalemate);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(arena().StalemateTigerDecrement, pushBefore) << "a forced win raises nothing";
    // The hero's own end of the slow motion comes later and finds nothing to decide.
    journal().Clear();
    arena().ForceStopStalemate();
    EXPECT_TRUE(journal().lines.empty());
}

// 0.7 and 0.71 sit on either side of the limit: exactly 0.7 still loses.
INSTANTIATE_TEST_SUITE_P(Arena, ForcedStopOfTheContest,
                         ::testing::Values(ForcedStop{0.7f, false}, ForcedStop{0.71f, true},
                                           ForcedStop{0.0f, false}, ForcedStop{0.98f, true}),
                         [](const ::testing::TestParamInfo<ForcedStop>& param) {
                             // Adding 0.5 before the cast rounds to the nearest whole number, so a
                             // product just under 71 still gives Fill71 and not Fill70.
                             return "Fill" +
                                    std::to_string(static_cast<int>(param.param.fill * 100.0f + 0.5f));
                         });

struct Difficulty {
    int heroLevel;
    bool endless;
    float push;
};

// Used both for failure output and as the test's name, so it sticks to letters and digits and must
// differ for each case, as in Level5Endless.
std::string Name(const Difficulty& c) {
    return "Level" + std::to_string(c.heroLevel) + (c.endless ? "Endless" : "Normal");
}
void PrintTo(const Difficulty& c, std::ostream* out) { *out << Name(c); }

class ContestDifficulty : public ArenaMatch, public ::testing::WithParamInterface<Difficulty> {};

// In a normal match the product is held between 50 and 150: level 0 gives 0 and is raised to 50,
// level 2 gives 200 and is cut to 150.
TEST_P(ContestDifficulty, IsTheHeroLevelTimesOneHundredWithinTheScenesRange) {
    SaveHeroLevel(GetParam().heroLevel);
    Build(GetParam().endless);
    EXPECT_EQ(arena().StalemateTigerDecrement, GetParam().push);
}

INSTANTIATE_TEST_SUITE_P(Arena, ContestDifficulty,
                         ::testing::Values(Difficulty{0, false, 50.0f}, Difficulty{1, false, 100.0f},
                                           Difficulty{2, false, 150.0f}, Difficulty{7, false, 150.0f},
                                           // An endless match starts from its own push at any level.
                                           Difficulty{0, true, 100.0f}, Difficulty{5, true, 100.0f}),
                         [](const ::testing::TestParamInfo<Difficulty>& param) { return Name(param.param); });

TEST_F(TapContest, EveryCleanEndlessWinMakesTheNextContestHarderAndNothingElseDoes) {
    Open(true);
    EXPECT_EQ(arena().StalemateTigerDecrement, 100.0f);
    for (int win = 1; win <= 3; ++win) {
        // Open has already started the first contest; the later ones start here.
        if (win > 1) {
            world.Clock().timeScale = 0.003f;
            arena().StartStalemate();
        }
        // Tap frames have no push, so five of them win however hard the contest has become.
        while (arena().IsInStalemate) {
            TapFrame();
        }
        // The third win gives 250, so these raises go past the 150 that limits a normal match's
        // starting push.
        EXPECT_EQ(arena().StalemateTigerDecrement, 100.0f + 50.0f * static_cast<float>(win)) << "win " << win;
    }
    // A lost contest leaves the push where it is.
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    runner.RunUntil([&] { return !arena().IsInStalemate; });
    // The earlier wins are still in the journal, but none of them wrote false, so this line can
    // only come from the lost contest.
    EXPECT_TRUE(journal().Has("Hero: SetStalemateWon(false)"));
    EXPECT_EQ(arena().StalemateTigerDecrement, 250.0f);
}

TEST_F(TapContest, ACleanWinInANormalMatchLeavesThePushAlone) {
    Open();
    while (arena().IsInStalemate) {
        TapFrame();
    }
    EXPECT_EQ(arena().StalemateTigerDecrement, 50.0f);
}

TEST_F(TapContest, TheHelpTextComesWithTheFirstContestOfTheSceneOnly) {
    BareArena& scene = Open();
    EXPECT_TRUE(BareArena::On(scene.arena->StalemateHelpText));
    arena().ForceStopStalemate();
    EXPECT_FALSE(BareArena::On(scene.arena->StalemateHelpText)) << "hidden when the contest ends";
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    EXPECT_FALSE(BareArena::On(scene.arena->StalemateHelpText));
}

TEST_F(TapContest, TheMusicIsSilentForExactlyTheContest) {
    // Build is used in place of Open, because the volume has to be read before the contest and the
    // opening sound must stay in the journal.
    BareArena& scene = Build();
    AudioSource* music = scene.arenaObject->GetComponent<AudioSource>();
    ASSERT_EQ(arena().A, music);
    EXPECT_EQ(music->volume, 1.0f);
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_EQ(journal().lines.back(), "StalemateSound: Play");
    // At push 50, thirty frames take 0.075 off the meter, so the contest is still undecided when
    // the volume is read again.
    runner.RunFrames(30);
    EXPECT_EQ(music->volume, 0.0f);
    arena().ForceStopStalemate();
    EXPECT_EQ(music->volume, 1.0f);
}

TEST_F(TapContest, ThePanelOpensAtHalfAndFadesAwayAfterTheVerdict) {
    BareArena& scene = Open();
    EXPECT_TRUE(scene.stalematePanel->ActiveSelf());
    EXPECT_EQ(Fill(), 0.5f);
    arena().ForceStopStalemate();
    // The fade takes the tween's second of game time, at the normal speed the verdict restored.
    EXPECT_TRUE(scene.stalematePanel->ActiveSelf());
    // At 60 frames a second the fade ends on frame 60, so the panel must still be on after 59.
    runner.RunFrames(59);
    EXPECT_TRUE(scene.stalematePanel->ActiveSelf());
    runner.RunFrames(1);
    EXPECT_FALSE(scene.stalematePanel->ActiveSelf());
}

}  // namespace
}  // namespace kestrava
