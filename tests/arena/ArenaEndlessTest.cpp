/*
 * Plays endless runs on a bare arena and checks how they score, end and restart. A wound to the
 * tiger adds a point, a wound to the hero ends the run, and the restart clears the score while
 * both fighters keep their wounds. The tests call the arena directly and read the outcome from its
 * fields, the panels, the message journal and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaMatch.h"
#include "arena/HealthUI.h"
#include "arena/LocketPopup.h"
#include "camera/CameraManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

using testing::ArenaMatch;
using testing::BareArena;

class EndlessRun : public ArenaMatch {
protected:
    // Has to come first in a test: arena(), journal() and Director() reach through the optional
    // that Build fills.
    BareArena& Start() { return Build(true); }
    const CameraManager& Director() const { return *bare->camera; }
};

TEST_F(EndlessRun, TwoTigerHurtsScoreTwoLocketsWhileOnlyOneFlies) {
    BareArena& scene = Start();
    GameObject& locket = scene.locket->GetGameObject();
    arena().TigerHurt();
    EXPECT_TRUE(locket.ActiveSelf());
    runner.RunFrames(10);  // the first locket is still popping up
    // Taken after the first wound's tweens have started, so the difference below belongs to the
    // second wound alone.
    const std::size_t tweens = Tween::Count(world);
    arena().TigerHurt();  // a won contest wounds twice

    EXPECT_EQ(arena().GetEndlessModeScore(), 2);
    EXPECT_EQ(scene.scoreText->text, "2");
    // A wound takes 21, so two bring the tiger from 100 to 58.
    EXPECT_EQ(arena().GetTigerHealth(), 58);
    // The locket was on already: no second flight starts, only the score's flare.
    EXPECT_EQ(Tween::Count(world), tweens + 1);

    // Pop-up and flight take a second of game time, then the locket waits for the next wound.
    runner.RunUntil([&] { return !locket.ActiveSelf(); }, 120);
    EXPECT_FALSE(locket.ActiveSelf());
    runner.RunFrames(60);
    EXPECT_FALSE(locket.ActiveSelf()) << "no second flight follows";
}

TEST_F(EndlessRun, TheFirstHurtEndsTheRunEvenAtFullHealthWhenNoVideoIsReady) {
    BareArena& scene = Start();
    arena().TigerHurt();
    arena().HeroHurt();
    EXPECT_EQ(arena().GetHeroHealth(), 79);
    EXPECT_TRUE(arena().EndlessModeGameOver);
    // With a video ready the same wound would bring up the offer and leave the run open.
    EXPECT_TRUE(Log::Contains("Is Ad Ready: False"));
    EXPECT_FALSE(journal().Has("Hero: Die")) << "the run ends on the panel, the hero does not die";
    EXPECT_TRUE(BareArena::On(Director().EndlessGameOverObject));
    EXPECT_EQ(scene.gameOverScore->text, "1");
    EXPECT_EQ(TimeScale(), 0.0f) << "the game freezes behind the panel";
    EXPECT_FALSE(arena().GamePaused);
}

TEST_F(EndlessRun, AWoundThatEmptiesTheBarEndsTheRunAndTheHeroDies) {
    Start();
    // Exactly one wound's worth, so the next hurt lands on 0.
    arena().HeroHealth = 21;
    arena().HeroHurt();
    EXPECT_EQ(arena().GetHeroHealth(), 0);
    EXPECT_TRUE(arena().EndlessModeGameOver);
    EXPECT_EQ(journal().Count("Hero: Die"), 1u);
    EXPECT_FALSE(Log::Contains("Is Ad Ready")) << "the empty bar was handled by the health check";
}

// shareShown also decides the score background; the no-score background must be its opposite.
struct PanelCase {
    int lockets;
    bool shareShown;
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.lockets << " lockets"; }

class EndlessGameOverPanel : public EndlessRun, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(EndlessGameOverPanel, OffersSharingOnlyForAScoreAboveZero) {
    BareArena& scene = Start();
    // Three wounds at most leave the tiger at 37, so it is still alive when the hero's wound ends
    // the run.
    for (int i = 0; i < GetParam().lockets; ++i) {
        arena().TigerHurt();
    }
    arena().HeroHurt();
    EXPECT_EQ(scene.gameOverScore->text, std::to_string(GetParam().lockets));
    EXPECT_EQ(BareArena::On(Director().EndlessGameOverShareButton), GetParam().shareShown);
    EXPECT_EQ(BareArena::On(Director().EndlessGameOverScoreBg), GetParam().shareShown);
    EXPECT_EQ(BareArena::On(Director().EndlessGameOverNoScoreBg), !GetParam().shareShown);
}

INSTANTIATE_TEST_SUITE_P(Arena, EndlessGameOverPanel,
                         ::testing::Values(PanelCase{0, false}, PanelCase{1, true}, PanelCase{3, true}),
                         [](const ::testing::TestParamInfo<PanelCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are joined without a space: 3 gives "3Lockets".
                             return std::to_string(param.param.lockets) + "Lockets";
                         });

TEST_F(EndlessRun, TheRestartStartsANewRunInPlaceAndCarriesTheRestOver) {
    BareArena& scene = Start();
    arena().TigerHurt();
    arena().TigerHurt();
    arena().HeroTriedAttack();
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    // A tap on every frame until the contest is decided; it has to be over before the hero's wound
    // ends the run.
    while (arena().IsInStalemate) {
        TapFrame();
    }
    ASSERT_EQ(arena().StalemateTigerDecrement, 150.0f);
    runner.RunFrames(40);  // the score's flare is over
    // The display must be dark here, or the full alpha after the restart would not prove a new
    // flare.
    ASSERT_EQ(scene.scoreFlare->Alpha(), 0.0f);
    arena().HeroHurt();
    ASSERT_TRUE(arena().EndlessModeGameOver);
    // Drops the messages so far, so the exact list below holds only what the restart sends.
    journal().Clear();

    // The restart control: the arena's restart, then the panel's hide.
    arena().RestartEndlessMode();
    // The hide also sets the time scale back to 1; still frozen, the flare could not fade in the
    // frames run below.
    CameraManager::instance->HideEndlessModeGameOver();

    EXPECT_FALSE(arena().EndlessModeGameOver);
    EXPECT_EQ(arena().GetEndlessModeScore(), 0);
    EXPECT_EQ(scene.scoreText->text, "0");
    EXPECT_EQ(scene.scoreFlare->Alpha(), 1.0f) << "the display flares once";
    EXPECT_EQ(journal().lines,
              (std::vector<std::string>{"Hero: EndlessModeForceReset", "Tiger: EndlessModeForceReset"}));
    EXPECT_FALSE(BareArena::On(Director().EndlessGameOverObject));
    EXPECT_FALSE(BareArena::On(Director().HurtOverlay));
    EXPECT_TRUE(BareArena::On(Director().StalemateFlash));
    EXPECT_EQ(TimeScale(), 1.0f);
    // Health, the push and the level results' counters carry over.
    EXPECT_EQ(arena().GetHeroHealth(), 79);
    EXPECT_EQ(arena().GetTigerHealth(), 58);
    EXPECT_EQ(arena().StalemateTigerDecrement, 150.0f);
    EXPECT_EQ(arena().HeroAttackCount, 1);

    runner.RunFrames(30);
    EXPECT_LT(scene.scoreFlare->Alpha(), 0.05f);
    // The next run counts from 1.
    arena().TigerHurt();
    EXPECT_EQ(scene.scoreText->text, "1");
}

TEST_F(EndlessRun, TheFifthWoundOfTheTigerAcrossRunsKillsIt) {
    Start();
    // Two wounds in each of two runs leave the tiger at 100 - 84 = 16, so the fifth kills it at
    // -5, with no clamp at 0. The hero takes one wound a run and stands at 58, so only the tiger
    // can die here.
    for (int run = 0; run < 2; ++run) {
        arena().TigerHurt();
        arena().TigerHurt();
        arena().HeroHurt();
        arena().RestartEndlessMode();
        CameraManager::instance->HideEndlessModeGameOver();
    }
    EXPECT_FALSE(journal().Has("Tiger: Die"));
    arena().TigerHurt();
    EXPECT_EQ(arena().GetTigerHealth(), -5);
    EXPECT_EQ(journal().Count("Tiger: Die"), 1u);
}

}  // namespace
}  // namespace kestrava
