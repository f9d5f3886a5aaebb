/*
 * Calls the director's overlay effects and match endings on a prepared match scene, then watches
 * the camera, the overlays and the scene requests as time runs. The hurt effects switch on
 * overlays and shake the camera, which also holds the head bob off for a second. The endings are
 * routines: they hide the listed objects and record results at once, then wait five seconds before
 * marking the return from the game, and in a normal match they also request the next scene. Which
 * object runs a routine matters, because hiding that object stops it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DirectorScene.h"
#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Log.h"
#include "save/Common.h"

namespace kestrava {
namespace {

using testing::ArrangeDraw;
using testing::BareArena;
using testing::DirectorScene;
using testing::EndlessDirectorScene;
using testing::ExpectNear;
using testing::ExpectSameRotation;
using testing::ShakeCounter;

// What the director does to the main camera and the screen in a normal match.
class Overlays : public DirectorScene {
protected:
    Overlays() { shakes = &scene->mainCamera->GetGameObject().AddComponent<ShakeCounter>(); }

    bool HeadBobOn() { return scene->headBob->IsEnabled(); }

    ShakeCounter* shakes = nullptr;
};

TEST_F(Overlays, TheHeroWalkingOrNotPicksTheHeadBobsSway) {
    struct Case {
        bool walking;
        float speed;
        float amount;
        float vertical;
    };
    for (const Case& c : {Case{true, 0.18f, 0.2f, 0.05f}, Case{false, 0.02f, 0.05f, 0.28f}}) {
        SCOPED_TRACE(c.walking);
        director().EnableBobbing(c.walking);
        EXPECT_FLOAT_EQ(scene->headBob->BobbingSpeed, c.speed);
        EXPECT_FLOAT_EQ(scene->headBob->BobbingAmount, c.amount);
        EXPECT_FLOAT_EQ(scene->headBob->Vertical, c.vertical);
    }
}

TEST_F(Overlays, AShakeKeepsTheHeadBobOffForOneSecondOfGameTime) {
    // The routine runs up to its first wait when it is started, so its effects can be checked
    // before any frame.
    HeroRunner().StartRoutine(director().Shake());
    EXPECT_FALSE(HeadBobOn());
    EXPECT_EQ(shakes->times.size(), 1u);
    EXPECT_GT(scene->shake->Si, 0.0f) << "the main camera's shake is running";
    // Stopping at 0.95 s and again at 1.05 s brackets the one-second wait without depending on the
    // exact frame.
    runner.RunSeconds(0.95);
    EXPECT_FALSE(HeadBobOn());
    runner.RunSeconds(0.1);
    EXPECT_TRUE(HeadBobOn());
    EXPECT_EQ(shakes->times.size(), 1u);
}

TEST_F(Overlays, AShakeWaitsOutASlowMotionInGameTime) {
    world.Clock().timeScale = 0.01f;
    director().StartRoutine(director().Shake());
    runner.RunSeconds(5.0);  // 0.05 s of game time
    EXPECT_FALSE(HeadBobOn());
}

TEST_F(Overlays, AHurtHeroGetsTheOverlayAClawMirroredOnADrawBelowAHalfAndAShake) {
    struct Case {
        const char* story;
        std::function<bool(float)> draw;
        float clawX;
    };
    // An exact 0.5 is listed because it settles which side the boundary falls on: it must not
    // mirror the claw.
    const Case cases[] = {
        {"a draw of exactly 0.5", [](float r) { return r == 0.5f; }, 1.0f},
        {"a draw below 0.5", [](float r) { return r < 0.5f; }, -1.0f},
        {"a draw above 0.5", [](float r) { return r > 0.5f; }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        director().HurtOverlay->SetActive(false);
        director().ClawMark->SetActive(false);
        // The width starts with the opposite sign, so the effect must set it in both directions;
        // 0.5 in height shows that only x changes.
        director().ClawMark->GetTransform().localScale = {-c.clawX, 0.5f, 1.0f};
        shakes->times.clear();
        ArrangeDraw(
            world.GetRandom(), [](Random&) {}, c.draw);

        director().NormalHurtEffect();
        EXPECT_TRUE(director().HurtOverlay->ActiveSelf());
        EXPECT_TRUE(director().ClawMark->ActiveSelf());
        ExpectNear(director().ClawMark->GetTransform().localScale, {c.clawX, 0.5f, 1.0f});
        EXPECT_EQ(shakes->times.size(), 1u);
        EXPECT_FALSE(HeadBobOn());
        // Past the shake's one second, so the next case starts with the head bob on again.
        runner.RunSeconds(1.05);
        EXPECT_TRUE(HeadBobOn());
    }
}

TEST_F(Overlays, TheOverlayTheBiteAndTheBlackFlashClearThemselvesAfterTheDirectorShowsThem) {
    director().NormalHurtEffect();
    director().BlackFlash();
    director().BiteMark->SetActive(true);
    // The checks at 0.3, 0.55 and 1.05 s place the ends: the flash goes between the first two, the
    // bite by the second, and the hurt overlay between the last two.
    runner.RunSeconds(0.3);
    EXPECT_TRUE(director().HurtOverlay->ActiveSelf());
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
    runner.RunSeconds(0.25);
    EXPECT_FALSE(director().BiteMark->ActiveSelf());
    EXPECT_FALSE(director().StalemateFlash->ActiveSelf());
    runner.RunSeconds(0.5);
    EXPECT_FALSE(director().HurtOverlay->ActiveSelf());
    // Shown again, each plays in full once more.
    director().NormalHurtEffect();
    director().BlackFlash();
    runner.RunSeconds(0.2);
    EXPECT_TRUE(director().HurtOverlay->ActiveSelf());
    EXPECT_TRUE(director().StalemateFlash->ActiveSelf());
}

TEST_F(Overlays, AHurtTigerGetsOneSlashTurnedOneOfTwoWaysAndAShake) {
    struct Case {
        const char* story;
        std::function<bool(float)> draw;
        float degrees;
    };
    const Case cases[] = {
        {"a draw of exactly 0.5", [](float r) { return r == 0.5f; }, 235.0f},
        {"a draw below 0.5", [](float r) { return r < 0.5f; }, -45.0f},
    };
    const auto& slashes = director().TigerSlashes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        for (GameObject* slash : slashes) {
            slash->SetActive(false);
        }
        shakes->times.clear();
        // The slash is picked first, then the draw that turns it.
        const int slashCount = static_cast<int>(slashes.size());
        // The Range call stands for the director's pick of a slash, so the condition applies to
        // the draw after it.
        ArrangeDraw(
            world.GetRandom(), [slashCount](Random& random) { random.Range(0, slashCount); }, c.draw);

        director().TigerNormalHurtEffect();
        int shown = 0;
        for (const GameObject* slash : slashes) {
            if (slash->ActiveSelf()) {
                ++shown;
                ExpectSameRotation(slash->GetTransform().localRotation,
                                   Quat::AngleAxis(c.degrees, Vec3::Forward()));
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(shakes->times.size(), 1u);
        EXPECT_FALSE(HeadBobOn());
        runner.RunSeconds(1.05);
        EXPECT_TRUE(HeadBobOn());
    }
}

TEST_F(Overlays, EverySlashOfAWoundedTigerGetsItsTurn) {
    std::vector<int> shown(director().TigerSlashes.size(), 0);
    // The pick is random, so one wound proves nothing; with three slashes, say, the chance that a
    // given one is missed 30 times is (2/3)^30, about 5 in a million.
    for (int wound = 0; wound < 30; ++wound) {
        for (GameObject* slash : director().TigerSlashes) {
            slash->SetActive(false);
        }
        director().TigerNormalHurtEffect();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            shown[i] += director().TigerSlashes[i]->ActiveSelf() ? 1 : 0;
        }
    }
    for (const int times : shown) {
        EXPECT_GT(times, 0);
    }
}

TEST_F(Overlays, AWonMatchHidesTheListRecordsTheResultsAndGoesToTheAchievementsFiveSecondsLater) {
    // The hero wins with more health left than the tiger, after three strike attempts.
    Arena& arena = *scene->arena;
    arena.HeroAttackCount = 3;
    arena.TigerHealth = 0;
    runner.RunSeconds(10.0);
    director().SwitchToArenaHeroCamera();
    // Run by the hero, as the routine's wait lasts only while its runner stays active.
    HeroRunner().StartRoutine(director().ShowGameWin());

    for (const GameObject* hidden : director().HideOnGameComplete) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->name;
    }
    EXPECT_TRUE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelDamageCount, 3);
    // Near 990 after 10 s of play, so the recorded value is not the time played; the slack of 1
    // allows for rounding.
    EXPECT_NEAR(Common::LastLevelTime, 990, 1);
    // The flag marks the departure, so it has to stay off until the wait is over.
    EXPECT_FALSE(Common::ComingFromGame);

    // 4.9 s is just inside the wait, and 0.15 s more takes it to 5.05 s, just past.
    runner.RunSeconds(4.9);
    EXPECT_TRUE(world.Scenes().Requests().empty());
    EXPECT_FALSE(Common::ComingFromGame);
    runner.RunSeconds(0.15);
    EXPECT_TRUE(Common::ComingFromGame);
    // Through the loading screen, which then loads the achievements screen.
    EXPECT_EQ(world.Scenes().Requests(), std::vector<std::string>{"Loading"});
    EXPECT_EQ(Common::GetNextSceneToLoad(), "Achievements");
}

TEST_F(Overlays, ALostMatchEndsTheSameWay) {
    scene->arena->HeroHealth = 0;
    director().SwitchToTigerVictoryCamera();
    // Here the tiger is the winner, so its object carries the routine.
    TigerRunner().StartRoutine(director().ShowGameOver());
    for (const GameObject* hidden : director().HideOnGameComplete) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->name;
    }
    EXPECT_FALSE(Common::GameWonLastTime);
    runner.RunSeconds(5.05);
    EXPECT_EQ(world.Scenes().Requests(), std::vector<std::string>{"Loading"});
    EXPECT_EQ(Common::GetNextSceneToLoad(), "Achievements");
}

TEST_F(Overlays, TheAchievementsScreenIsNotReachedIfTheWinnerIsHiddenDuringTheWait) {
    HeroRunner().StartRoutine(director().ShowGameWin());
    runner.RunSeconds(2.0);
    // Hiding the hero stops the routines it runs; 2 + 4 = 6 s would otherwise be enough for the
    // request.
    scene->hero->SetActive(false);
    runner.RunSeconds(4.0);
    EXPECT_TRUE(world.Scenes().Requests().empty());
    EXPECT_FALSE(Common::ComingFromGame);
}

TEST_F(Overlays, UntilTheAchievementsSceneIsBuiltItsRequestEndsOnTheSceneManagersClearError) {
    // The loading screen is not part of this bare scene either: the request is refused by name
    // and the match scene stays.
    director().SwitchToAchievementScene();
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_TRUE(Log::Contains("Scene 'Loading' cannot be loaded"));
    // Gives a scene change the chance to take effect before checking that the director is still
    // the same one.
    runner.RunFrames(1);
    EXPECT_EQ(CameraManager::instance, &director());
}

using EndlessOverlays = EndlessDirectorScene;

TEST_F(EndlessOverlays, TheEndOfAnEndlessMatchHidesTheListAndRecordsTheResultsButStaysInTheScene) {
    TigerRunner().StartRoutine(director().ShowGameOver());
    for (const GameObject* hidden : director().HideOnGameComplete) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->name;
    }
    EXPECT_GT(Common::LastLevelTime, 0);
    // Past the five seconds, so an ending that asked for a scene would have done so by now.
    runner.RunSeconds(5.5);
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_TRUE(world.Scenes().Requests().empty());
    EXPECT_FALSE(Common::GetNextSceneToLoad().has_value());
}

}  // namespace
}  // namespace kestrava
