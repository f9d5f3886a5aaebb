#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/Arena.h"
#include "arena/HealthUI.h"
#include "camera/CameraManager.h"
#include "common/BareArena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/MatchSceneValues.h"
#include "tiger/Tiger.h"

// A normal match played to its end: the last wound, the fallen fighter's sequence, the other's
// triumph, the match HUD hidden, the results recorded for the achievements screen, and the request
// for that screen 5 s of game time later.
namespace kestrava::testing {
namespace {

// Three minutes of game time: far more than five exchanges take.
constexpr int MatchFrames = 60 * 60 * 3;

class MatchEnd : public MatchStory {
protected:
    // Plays until the match asks for the achievements screen, noting the game time at which the
    // end-of-match display hid the HUD (and recorded the results).
    void PlayToTheEnd() {
        const bool requested = Play(
            [&] {
                if (SceneStillRuns() && hudHiddenAt < 0.0 &&
                    !arena->HeroHealthUI->GetGameObject().ActiveSelf()) {
                    hudHiddenAt = world.Clock().time;
                    resultsAtHudHidden = Common::GetLastLevelData();
                    hudAllHidden =
                        std::none_of(director->HideOnGameComplete.begin(), director->HideOnGameComplete.end(),
                                     [](const GameObject* object) { return object->ActiveSelf(); });
                }
                return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements);
            },
            MatchFrames);
        ASSERT_TRUE(requested) << LogFrom("HeroHurt");
        requestedAt = world.Clock().time;
        ASSERT_GE(hudHiddenAt, 0.0);
    }

    // The time score of a match whose results were recorded at `recordedAt`.
    int TimeScore(double recordedAt) const {
        return static_cast<int>(std::clamp(1000.0 - (recordedAt - levelStart), 0.0, 1000.0));
    }

    double levelStart = 0.0;
    double hudHiddenAt = -1.0;
    double requestedAt = 0.0;
    Common::LevelData resultsAtHudHidden;
    // Both health bars, the pause control and the power meter went together.
    bool hudAllHidden = false;
};

TEST_F(MatchEnd, AHeroThatNeverDodgesFallsAtTheFifthLeapAndTheLostMatchIsRecorded) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    EchoMessages();
    levelStart = arena->LevelTime;
    tiger->AttackFrequency = 1.0f;  // a leap at every decision; no finger touches the screen

    PlayToTheEnd();

    // Five leaps, five wounds, the last one empties the bar and kills the hero.
    EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(), "HeroHurt"), 5);
    // The fifth wound kills at once: no automatic dodge after it. The tiger triumphs when the
    // hero's death sequence hands over to it.
    EXPECT_TRUE(LogInOrder({HeroHealthNote(79), HeroHealthNote(58), HeroHealthNote(37), HeroHealthNote(16),
                            "Hero => hurting", "HeroHurt", "Hero => die", "Hero heard Die", HeroHealthNote(0),
                            "Tiger => won", "Tiger heard ShowVictory"}))
        << LogFrom(HeroHealthNote(16));
    // The hero never struck, was never saved by a video, and lost.
    EXPECT_FALSE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelDamageCount, 0);
    EXPECT_EQ(Common::LastLevelAttackCount, 0);
    EXPECT_EQ(Common::LastLevelTime, TimeScore(hudHiddenAt));
    EXPECT_LT(Common::LastLevelTime, 1000);
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_TRUE(hudAllHidden);
    // Recorded as the display began, not changed afterwards.
    EXPECT_EQ(resultsAtHudHidden.time, Common::LastLevelTime);
    EXPECT_FALSE(resultsAtHudHidden.gamewon);
    // The game-over display stands 5 s of game time before the achievements screen is asked for,
    // through the loading screen.
    EXPECT_NEAR(requestedAt - hudHiddenAt, 5.0, 2.0 / 60.0);
    EXPECT_EQ(world.Scenes().Requests().back(), SceneNames::Loading);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchEnd, FiveLandedStrikesKillTheTigerAndTheWonMatchIsRecorded) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    EchoMessages();
    levelStart = arena->LevelTime;
    tiger->AttackFrequency = 0.0f;  // a tiger that never leaps and never dodges by skill
    tiger->DodgeSkill = 0.0f;

    const int strikes = StrikeUntilTheTigerFalls();
    ASSERT_EQ(tiger->State, "die");
    // A full-power strike right after one that wounded is always dodged: wounds and dodges take
    // turns, so the fifth wound comes with the ninth strike.
    EXPECT_EQ(strikes, 9);
    EXPECT_EQ(arena->TigerHealth, 100 - 5 * MatchSceneValues::TigerDamage);
    EXPECT_EQ(BareArena::ShownSlots(*arena->TigerHealthUI), 0);

    PlayToTheEnd();
    EXPECT_TRUE(hudAllHidden);
    // The fatal wound sends "Die" from inside the hurt: "die" is entered at once, and the tiger's
    // death sequence hands over to the hero's victory.
    EXPECT_TRUE(LogInOrder({TigerHealthNote(16), "Tiger => hurt", "Tiger => die", "Tiger heard Die",
                            TigerHealthNote(-5), "Hero heard ShowVictory"}))
        << LogFrom(TigerHealthNote(16));
    EXPECT_TRUE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelDamageCount, strikes);
    EXPECT_EQ(Common::LastLevelAttackCount, 0);
    EXPECT_EQ(Common::LastLevelTime, TimeScore(hudHiddenAt));
    EXPECT_LT(Common::LastLevelTime, 1000);
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_NEAR(requestedAt - hudHiddenAt, 5.0, 2.0 / 60.0);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(MatchEnd, AStalemateLostOnTheLastHealthEndsTheMatch) {
    SaveHeroLevel(1);
    Load(SceneNames::Game);
    EchoMessages();
    levelStart = arena->LevelTime;
    // Four leaps the hero does not dodge leave it one wound from the end.
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return arena->HeroHealth == 16; }, MatchFrames));
    tiger->AttackFrequency = 0.0f;
    ASSERT_TRUE(Play([&] { return hero->State == "idle" && tiger->State == "idle"; }, 60 * 20));

    // A strike while the tiger is ready for it turns into a tap contest (every strike does, now).
    tiger->ForceStalemateInSeconds = 0.0f;
    ASSERT_TRUE(Play(
        [&] {
            return input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f &&
                   (tiger->State == "idle" || tiger->State == "walking") && tiger->NextAIUpdateTimer > 1.2f;
        },
        60 * 20));
    SwipeUp();
    ASSERT_TRUE(Play([&] { return arena->IsInStalemate; }, 60 * 5)) << LogFrom("Hero => attacking");
    // No finger taps: the tiger wins the contest, its two wounds take the last health.
    PlayToTheEnd();
    // The contest in its extreme slow motion, the arena's verdict, the tiger's two blows: the first
    // kills, the second finds the hero dead already.
    EXPECT_TRUE(LogInOrder({"Hero => stalemate", "Tiger heard SwitchToStalemate", TimeScaleNote(0.003f),
                            "Hero heard SetStalemateWon(false)", "Tiger heard StalemateWon",
                            "Hero heard StalemateLost", "HeroHurt", "Hero => die", "Hero heard Die",
                            HeroHealthNote(0), "HeroHurt", "Tiger => won", "Tiger heard ShowVictory"}))
        << LogFrom("Hero => stalemate");
    EXPECT_FALSE(Log::Contains("Hero heard SetStalemateWon(true)"));
    EXPECT_TRUE(hudAllHidden);
    EXPECT_FALSE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelDamageCount, 1);  // the one strike, which became the contest
    EXPECT_EQ(Common::LastLevelAttackCount, 0);
    EXPECT_EQ(Common::LastLevelTime, TimeScore(hudHiddenAt));
    EXPECT_NEAR(requestedAt - hudHiddenAt, 5.0, 2.0 / 60.0);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrava::testing
