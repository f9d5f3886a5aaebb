#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AchievementsStory.h"
#include "achievements/AchievementBox.h"
#include "achievements/AchievementItem.h"
#include "achievements/Achievements.h"
#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/headless/RecordingAnalytics.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/pictures/AchievementPictures.h"

// The achievements screen as a player meets it: after a won match the bar fills and the next
// achievement unlocks with its dialog, the progress is saved, the service and analytics hear of it;
// a lost match or a visit from the menu only shows the progress; the grid's tiles open their
// achievement or tell at which level it opens.
namespace kestrava::testing {
namespace {

// One frame's look at the bar while it fills.
struct BarFrame {
    double time;
    float fill;
    int updates;
    std::string experience;
    std::string total;
};

class AchievementsScreen : public AchievementsStory {
protected:
    // Runs until the bar's tween has ended, noting every frame.
    std::vector<BarFrame> WatchTheBar() {
        std::vector<BarFrame> frames;
        RunUntil(
            [&] {
                frames.push_back({world.Clock().time, screen->AchievementBar->FillAmount(),
                                  screen->ScoreTweenUpdateCounter, screen->ScoreText->text,
                                  screen->TotalScoreText->text});
                return !Tween::IsRunning(screen->GetGameObject());
            },
            5.0);
        return frames;
    }
    bool DialogOpen() const { return screen->DialogContainer->ActiveSelf(); }
    bool BoxLocked(std::string_view id) const {
        return Object("Box_" + std::string(id)).GetComponent<AchievementBox>()->IsLocked;
    }
};

TEST_F(AchievementsScreen, ANewPlayersFirstWonMatchGoesThroughLoadingAndUnlocksTheFirstAchievement) {
    // A real match, played by the bot on a level-0 hero, to its end.
    SaveProgress(0, 0, 0);
    world.Scenes().LoadScene(SceneNames::Game);
    runner.RunFrames(2);
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    ASSERT_TRUE(runner.RunUntil(
        [] { return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements); }, 60 * 60 * 10));
    ASSERT_TRUE(Common::GameWonLastTime);
    // The loading screen stands a second, then the achievements screen opens.
    ASSERT_TRUE(RunUntil([&] { return world.FindComponent<Achievements>() != nullptr; }, 3.0));
    EXPECT_EQ(world.Scenes().Requests().back(), SceneNames::Achievements);
    screen = world.FindComponent<Achievements>();
    runner.RunFrames(1);
    const double opened = world.Clock().time;
    EXPECT_TRUE(screen->Busy);
    for (GameObject* button :
         {screen->BackButton, screen->ContinueButton, screen->PlayButton, screen->GoogleAchievementButton}) {
        EXPECT_FALSE(button->ActiveSelf()) << button->name;
    }
    EXPECT_TRUE(Log::Contains("Loading score = 0"));
    EXPECT_TRUE(Log::Contains("RemainingXP = 1000"));
    EXPECT_TRUE(screen->PercentBarAudioSource->IsPlaying());

    const std::vector<BarFrame> frames = WatchTheBar();
    ASSERT_FALSE(frames.empty());
    // The bar waits 0.3 s, then fills over 2 s, ending exactly full.
    double started = -1.0;
    for (const BarFrame& f : frames) {
        if (started < 0.0 && f.fill > 0.0f) {
            started = f.time;
        }
    }
    EXPECT_NEAR(started - opened, 0.3, 2.0 / 60.0);
    EXPECT_NEAR(frames.back().time - started, 2.0, 2.0 / 60.0);
    EXPECT_EQ(frames.back().fill, 1.0f);
    // The labels move only on every third step of the bar, and end on the targets.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].experience != frames[i - 1].experience && i + 1 < frames.size()) {
            EXPECT_EQ(frames[i].updates % 3, 0) << "at update " << frames[i].updates;
        }
    }
    EXPECT_EQ(frames.back().experience, "1000");
    EXPECT_EQ(frames.back().total, "1000");
    EXPECT_FALSE(screen->PercentBarAudioSource->IsPlaying());

    // The first achievement unlocks: the level rises, the dialog shows its medallion and name,
    // the service and analytics hear of it before anything is saved.
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(screen->LevelText->text, "1");
    EXPECT_TRUE(screen->LevelTextParticle->ActiveSelf());
    EXPECT_TRUE(screen->DialogAppearFX->ActiveSelf());
    EXPECT_EQ(screen->DialogCaptionImage->picture, AchievementPictureNames::Caption(SaveKeys::Poster1));
    EXPECT_EQ(screen->DialogCaptionText->text, "The First Poster");
    EXPECT_EQ(gpg->calls, std::vector<std::string>{"UnlockAchievement(CgkIkestrava_poster1)"});
    ASSERT_EQ(services.analytics->Events().size(), 1u);
    EXPECT_EQ(services.analytics->Events()[0].name, "achievement");
    EXPECT_TRUE(Log::Contains("Sending Analytics from Achievements UnlockAchievement"));
    // What they heard is on the disk at once: closing the game on the dialog loses nothing.
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
    EXPECT_EQ(Saved(SaveKeys::Score), 1000);
    EXPECT_FALSE(Log::Contains("Saving score = "));
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_TRUE(screen->Busy);

    // OK: the dialog goes, the tile plays its unlock, the buttons come and the progress is saved
    // again, with the score posted.
    Tap(Object("DialogOkButton"));
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(Object("UnlockEffect_poster1").ActiveSelf());
    runner.RunFrames(6);
    EXPECT_FALSE(BoxLocked(SaveKeys::Poster1));
    EXPECT_FALSE(Object("Lock_poster1").ActiveSelf());
    EXPECT_TRUE(BoxLocked(SaveKeys::Knife));
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::HeroXP), 0);
    EXPECT_EQ(Saved(SaveKeys::Score), 1000);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
    EXPECT_EQ(Saved(SaveKeys::Knife), 0);
    EXPECT_TRUE(Log::Contains("Saving score = 1000"));
    EXPECT_EQ(gpg->calls,
              (std::vector<std::string>{"UnlockAchievement(CgkIkestrava_poster1)", "PostScore(1000)"}));
    EXPECT_FALSE(Common::ComingFromGame);
    EXPECT_TRUE(Interactive());
    EXPECT_TRUE(screen->ContinueButton->ActiveSelf());
    EXPECT_FALSE(screen->PlayButton->ActiveSelf());

    // Continue leads through the loading screen into the next match.
    Tap(*screen->ContinueButton);
    EXPECT_EQ(Common::GetNextSceneToLoad(), std::string(SceneNames::Game));
    EXPECT_EQ(world.Scenes().Requests().back(), SceneNames::Loading);
}

TEST_F(AchievementsScreen, ALostMatchFillsNothingAndSavesNothing) {
    SaveProgress(2, 500, 3000, 2);
    LastMatch(true, false);
    Open();
    runner.RunFrames(60 * 3);
    EXPECT_EQ(screen->AchievementBar->FillAmount(), 0.25f);  // 500 of level 2's 2000
    EXPECT_EQ(screen->ScoreText->text, "500");
    EXPECT_EQ(screen->NextTargetXPText->text, "2000");
    EXPECT_EQ(screen->LevelText->text, "2");
    EXPECT_EQ(screen->TotalScoreText->text, "3000");
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(Log::Contains("Saving score = "));
    EXPECT_EQ(gpg->calls, std::vector<std::string>{});
    EXPECT_EQ(Saved(SaveKeys::HeroXP), 500);
    EXPECT_EQ(Saved(SaveKeys::Score), 3000);
    // After a match the way on is the next match; from the menu it is "play".
    EXPECT_TRUE(Interactive());
    EXPECT_TRUE(screen->ContinueButton->ActiveSelf());
    EXPECT_FALSE(screen->PlayButton->ActiveSelf());
    EXPECT_FALSE(BoxLocked(SaveKeys::Knife));
    EXPECT_TRUE(BoxLocked(SaveKeys::Spear));
}

// What a won match saves, from the progress before it.
struct WonMatchCase {
    const char* story;
    int level, xp, score;
    int savedLevel, savedXP, savedScore;
    std::string_view unlocked;  // the key set to 1, or empty
};

class WonMatch : public AchievementsScreen, public ::testing::WithParamInterface<WonMatchCase> {};

TEST_P(WonMatch, SavesTheLevelTheExperienceAndTheScore) {
    const WonMatchCase& c = GetParam();
    SaveProgress(c.level, c.xp, c.score, std::clamp(c.level, 0, 6));
    LastMatch(true, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return DialogOpen() || Interactive(); }, 10.0)) << c.story;
    if (DialogOpen()) {
        Tap(Object("DialogOkButton"));
    }
    ASSERT_TRUE(RunUntil([&] { return Interactive(); }, 10.0)) << c.story;
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), c.savedLevel) << c.story;
    EXPECT_EQ(Saved(SaveKeys::HeroXP), c.savedXP) << c.story;
    EXPECT_EQ(Saved(SaveKeys::Score), c.savedScore) << c.story;
    if (!c.unlocked.empty()) {
        EXPECT_EQ(Saved(c.unlocked), 1) << c.story;
    }
    EXPECT_FALSE(Common::ComingFromGame);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, WonMatch,
    ::testing::Values(
        WonMatchCase{"a new player's first win opens the first achievement", 0, 0, 0, 1, 0, 1000,
                     SaveKeys::Poster1},
        WonMatchCase{"half a level: the bar fills to the middle", 1, 0, 1000, 1, 1000, 2000, ""},
        WonMatchCase{"experience beyond the marker is lost", 1, 1500, 2000, 2, 0, 3000, SaveKeys::Knife},
        WonMatchCase{"stored experience past the marker fills the bar at once", 3, 9000, 6000, 4, 0, 7000,
                     SaveKeys::Tiger},
        WonMatchCase{"a level below 0 counts as 0", -1, 0, 0, 1, 0, 1000, SaveKeys::Poster1},
        WonMatchCase{"a level past the last achievement counts as all unlocked", 40, 0, 9000, 6, 0, 10000,
                     ""},
        WonMatchCase{"a score at the top of its range stays there", 2, 2147483647, 2147483647, 3, 0,
                     2147483647, SaveKeys::Spear}));

TEST_F(AchievementsScreen, AZeroMarkerIsAFullBarNotADivisionByZero) {
    SaveProgress(0, 0, 0);
    LastMatch(true, true);
    // The markers are set before the screen starts, as a scene with zero markers would have them.
    world.LoadSceneNow(SceneNames::Achievements);
    screen = world.FindComponent<Achievements>(true);
    ASSERT_NE(screen, nullptr);
    screen->XPMarkers = {0, 0};
    runner.RunFrames(1);
    EXPECT_EQ(screen->AchievementBar->FillAmount(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 5.0));
    Tap(Object("DialogOkButton"));
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::HeroXP), 0);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
}

TEST_F(AchievementsScreen, CrossingFiveThousandShowsTheEndlessDialogForThreeSecondsBeforeTheButtons) {
    SaveProgress(1, 0, 4500, 1);
    LastMatch(true, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Object("EndlessUnlockedDialog").ActiveSelf(); }, 5.0));
    const double shown = world.Clock().time;
    EXPECT_TRUE(Log::Contains("Endless unlocked"));
    EXPECT_TRUE(screen->EndlessUnlockAppearFX->ActiveSelf());
    EXPECT_FALSE(Interactive());
    // Escape cannot cut the announcement short.
    PressEscape();
    EXPECT_EQ(world.Scenes().Pending(), std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return Interactive(); }, 5.0));
    EXPECT_NEAR(world.Clock().time - shown, 3.0, 2.0 / 60.0);
    EXPECT_FALSE(Object("EndlessUnlockedDialog").ActiveSelf());
    EXPECT_EQ(Saved(SaveKeys::Score), 5500);
    // Once only: the next visit above the threshold shows no dialog.
    world.Scenes().LoadScene(SceneNames::Achievements);
    runner.RunFrames(1);
    screen = world.FindComponent<Achievements>();
    runner.RunFrames(30);
    EXPECT_TRUE(Interactive());
    EXPECT_FALSE(Object("EndlessUnlockedDialog").ActiveSelf());
}

TEST_F(AchievementsScreen, WithEveryAchievementUnlockedAWinAddsAThousandAndHidesTheBar) {
    SaveProgress(6, 0, 12000, 6);
    LastMatch(true, true);
    Open();
    EXPECT_TRUE(Interactive());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(screen->TotalScoreText->text, "13000");
    EXPECT_EQ(Saved(SaveKeys::Score), 13000);
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 6);
    for (GameObject* hidden : screen->HideItemsOnAchievementOverflow) {
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->name;
    }
    for (GameObject* box : screen->AchievementOrder) {
        EXPECT_FALSE(box->GetComponent<AchievementBox>()->IsLocked) << box->name;
    }
    EXPECT_EQ(gpg->calls, std::vector<std::string>{"PostScore(13000)"});
}

TEST_F(AchievementsScreen, ALockedTileTellsItsLevelForTwoSecondsFadesOverOneAndASecondTapStartsOver) {
    SaveProgress(0, 0, 0);
    LastMatch(false, false);
    Open();
    GameObject& notice = *screen->AchievementLockedObject;
    const CanvasGroup& group = *notice.GetComponent<CanvasGroup>();
    const Text& level = *Object("LockedNoticeLevel").GetComponent<Text>();

    Tap(Object("Box_spear"));
    EXPECT_TRUE(Log::Contains("IsLocked = True"));
    ASSERT_TRUE(notice.ActiveSelf());
    EXPECT_EQ(level.text, "3");
    const double shown = world.Clock().time;
    RunUntil([&] { return group.Alpha() < 1.0f; }, 5.0);
    EXPECT_NEAR(world.Clock().time - shown, 2.0, 3.0 / 60.0);
    RunUntil([&] { return !notice.ActiveSelf(); }, 5.0);
    EXPECT_NEAR(world.Clock().time - shown, 3.0, 3.0 / 60.0);

    // Halfway through the fade another tile's tap brings it back whole, with its own level.
    Tap(Object("Box_knife"));
    runner.RunFrames(150);
    ASSERT_LT(group.Alpha(), 1.0f);
    ASSERT_TRUE(notice.ActiveSelf());
    Tap(Object("Box_lorry"));
    EXPECT_EQ(level.text, "6");
    EXPECT_EQ(group.Alpha(), 1.0f);
    const double again = world.Clock().time;
    RunUntil([&] { return group.Alpha() < 1.0f; }, 5.0);
    EXPECT_NEAR(world.Clock().time - again, 2.0, 3.0 / 60.0);
    // A locked tile never opens the full-size view.
    EXPECT_TRUE(screen->AchievementMain->ActiveSelf());
    EXPECT_FALSE(screen->AchievementSingle->ActiveSelf());
}

TEST_F(AchievementsScreen, AnUnlockedTileOpensItsItemWhichGrowsInAndEscapeReturnsToTheGrid) {
    SaveProgress(2, 0, 3000, 2);
    LastMatch(false, false);
    Open();
    ASSERT_TRUE(Interactive());
    EXPECT_TRUE(screen->PlayButton->ActiveSelf());
    GameObject& item = Object("Item_knife");

    Tap(Object("Box_knife"));
    EXPECT_TRUE(Log::Contains("IsLocked = False"));
    EXPECT_FALSE(screen->AchievementMain->ActiveSelf());
    EXPECT_TRUE(screen->AchievementSingle->ActiveSelf());
    ASSERT_TRUE(item.ActiveSelf());
    EXPECT_EQ(screen->SelectedAchievementId, "knife");
    EXPECT_EQ(screen->AchievementSubtitleImage->picture, AchievementPictureNames::Subtitle("knife"));
    EXPECT_LT(item.GetTransform().localScale.x, 0.9f);  // growing
    runner.RunFrames(62);
    EXPECT_EQ(item.GetTransform().localScale.x, 1.0f);

    PressEscape();
    EXPECT_TRUE(screen->AchievementMain->ActiveSelf());
    EXPECT_FALSE(screen->AchievementSingle->ActiveSelf());
    EXPECT_FALSE(item.ActiveSelf());
    EXPECT_EQ(world.Scenes().Pending(), std::nullopt);
}

TEST_F(AchievementsScreen, WhileTheBarFillsOrTheDialogWaitsTapsOnTilesAndEscapeDoNothing) {
    SaveProgress(1, 1000, 2000, 1);
    LastMatch(true, true);
    Open();
    runner.RunFrames(40);
    ASSERT_TRUE(Tween::IsRunning(screen->GetGameObject()));
    Tap(Object("Box_poster1"));  // unlocked, but the screen is busy
    PressEscape();
    EXPECT_TRUE(screen->AchievementMain->ActiveSelf());
    EXPECT_FALSE(Object("Item_poster1").ActiveSelf());
    EXPECT_EQ(world.Scenes().Pending(), std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 5.0));
    PressEscape();
    runner.RunFrames(5);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(Common::GetNextSceneToLoad(), std::nullopt);
    // Only after the OK can the player leave, with everything saved.
    Tap(Object("DialogOkButton"));
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 2);
    EXPECT_EQ(Saved(SaveKeys::Knife), 1);
}

TEST_F(AchievementsScreen, BackAndEscapeLeadToTheMenuThroughTheLoadingScreen) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the back button");
        SaveProgress(0, 0, 0);
        LastMatch(false, false);
        Open();
        ASSERT_TRUE(Interactive());
        if (escape) {
            PressEscape();
        } else {
            Tap(Object("BackButton"));
        }
        EXPECT_EQ(Common::GetNextSceneToLoad(), std::string(SceneNames::Menu));
        EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Loading);
        ASSERT_TRUE(RunUntil([&] { return world.Scenes().ActiveScene() == SceneNames::Menu; }, 3.0));
    }
}

TEST_F(AchievementsScreen, ATileWithoutItsItemStaysOnTheGridAndTheServiceButtonReachesTheService) {
    SaveProgress(1, 0, 1000, 1);
    LastMatch(false, false);
    Open();
    ASSERT_TRUE(Interactive());
    Object("Box_poster1").GetComponent<AchievementBox>()->ArgumentGameObject = nullptr;
    Tap(Object("Box_poster1"));
    EXPECT_TRUE(screen->AchievementMain->ActiveSelf());
    EXPECT_FALSE(screen->AchievementSingle->ActiveSelf());
    Tap(*screen->GoogleAchievementButton);
    EXPECT_EQ(gpg->calls, std::vector<std::string>{"ShowAchievementsUI()"});
}

TEST_F(AchievementsScreen, WithoutTheServiceObjectTheUnlockStillHappensAndIsSaved) {
    world.Destroy(gpg->GetGameObject());
    runner.RunFrames(1);
    SaveProgress(0, 0, 0);
    LastMatch(true, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 5.0));
    Tap(Object("DialogOkButton"));
    Tap(*screen->GoogleAchievementButton);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
}

// Whatever a player taps or presses, in whatever order, the screen never leaves a won match
// unsaved and never stops answering: a seeded storm of taps anywhere and Escapes.
TEST_F(AchievementsScreen, RandomTapsAndEscapesNeverLeaveAWonMatchUnsaved) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SaveProgress(static_cast<int>(seed % 3), 1000 * static_cast<int>(seed % 2), 4000,
                     static_cast<int>(seed % 3));
        const int levelBefore = static_cast<int>(seed % 3);
        LastMatch(true, true);
        Open();
        Random random(seed);
        bool left = false;
        for (int step = 0; step < 400 && !left; ++step) {
            const float roll = random.Value();
            if (roll < 0.1f) {
                PressEscape();
            } else if (roll < 0.6f) {
                const Vec2 size = runner.ScreenSize();
                const int finger =
                    runner.FingerDown({random.Range(0.0f, size.x), random.Range(0.0f, size.y)});
                runner.RunFrames(1);
                runner.FingerUp(finger);
                runner.RunFrames(1);
            } else {
                runner.RunFrames(5);
            }
            left = world.Scenes().ActiveScene() != SceneNames::Achievements;
        }
        const int levelAfter = Saved(SaveKeys::HeroLevel);
        if (left) {
            EXPECT_GE(Saved(SaveKeys::Score), 5000) << "seed " << seed;
            EXPECT_FALSE(Common::ComingFromGame) << "seed " << seed;
        }
        EXPECT_TRUE(levelAfter == levelBefore || levelAfter == levelBefore + 1) << "seed " << seed;
        EXPECT_EQ(FaultLines(), std::vector<std::string>{}) << "seed " << seed;
        world.Scenes().LoadScene(SceneNames::Loading);
        runner.RunFrames(1);
        Common::NextSceneToLoad.reset();
    }
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

// The demo player on the screen: it reads the unlock dialog, taps OK, then the next match, so
// `kestrava --bot` goes on from match to match with the progress saved.
TEST_F(AchievementsScreen, TheBotTapsOkOnTheDialogThenGoesOnToTheNextMatch) {
    SaveProgress(0, 0, 0);
    LastMatch(true, true);
    Open();
    BotPlayer& bot = world.CreateObject("Bot").AddComponent<BotPlayer>();
    bot.Fingers = &runner;
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 5.0));
    // It reads the dialog before it taps.
    const double dialogAt = world.Clock().time;
    ASSERT_TRUE(RunUntil([&] { return !DialogOpen(); }, 2.0 + static_cast<double>(bot.DialogReadTime)));
    EXPECT_NEAR(world.Clock().time - dialogAt, bot.DialogReadTime, 4.0 / 60.0);
    EXPECT_EQ(Saved(SaveKeys::HeroLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::Poster1), 1);
    ASSERT_TRUE(
        RunUntil([] { return Arena::instance != nullptr; }, 4.0 + static_cast<double>(bot.ScreenReadTime)));
    EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Game);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

// A tile opened full-size while its unlock burst still shines: the burst goes with the grid and
// does not come back with it.
TEST_F(AchievementsScreen, ATileHiddenInMidUnlockLeavesNoBurstBehind) {
    SaveProgress(0, 0, 0);
    LastMatch(true, true);
    Open();
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(); }, 5.0));
    Tap(Object("DialogOkButton"));
    runner.RunFrames(6);
    GameObject& burst = Object("UnlockEffect_poster1");
    ASSERT_TRUE(burst.ActiveSelf());
    Tap(Object("Box_poster1"));
    ASSERT_TRUE(screen->AchievementSingle->ActiveSelf());
    EXPECT_FALSE(burst.ActiveSelf());
    PressEscape();
    EXPECT_TRUE(screen->AchievementMain->ActiveSelf());
    EXPECT_FALSE(burst.ActiveSelf());
    EXPECT_FALSE(BoxLocked(SaveKeys::Poster1));
}

}  // namespace
}  // namespace kestrava::testing
