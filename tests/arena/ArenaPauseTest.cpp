#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaMatch.h"
#include "arena/HealthUI.h"
#include "arena/PauseUI.h"
#include "camera/CameraManager.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "platform/headless/RecordingRewardedVideo.h"
#include "save/SceneNames.h"

namespace kestrava {
namespace {

using testing::ArenaMatch;
using testing::BareArena;

TEST_F(ArenaMatch, TheBackKeyPausesAStalemateSkipsThatFramesTapAndResumesAtItsSlowMotion) {
    BareArena& scene = Build();
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    runner.RunFrames(10);
    const float value = arena().StalemateValue;

    // The back key and a tap in the same frame: the pause takes the frame.
    runner.PressKey(Key::Escape);
    TapFrame();
    runner.ReleaseKey(Key::Escape);
    EXPECT_EQ(arena().StalemateValue, value);
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_TRUE(BareArena::On(arena().PauseUI));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(arena().OldTimeScale, 0.003f);

    // Paused, the tiger's push and the fill's smoothing stand still, and a tap (on the panel) is
    // no tap of the contest.
    runner.RunFrames(30);
    EXPECT_EQ(arena().StalemateValue, value);
    TapFrame();
    EXPECT_EQ(arena().StalemateValue, value);
    EXPECT_TRUE(arena().IsInStalemate);

    // The panel's continue resumes at 0.003, not 1.
    arena().PauseUI->GetComponent<PauseUI>()->OnContinueClick();
    EXPECT_EQ(TimeScale(), 0.003f);
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_FALSE(BareArena::On(arena().PauseUI));
    EXPECT_TRUE(scene.stalematePanel->ActiveSelf());

    // And the back key does the same, pause and resume.
    PressBackKey();
    EXPECT_EQ(TimeScale(), 0.0f);
    PressBackKey();
    EXPECT_EQ(TimeScale(), 0.003f);
}

TEST_F(ArenaMatch, NothingPausesAnEndlessRunThatIsOver) {
    Build(true);
    arena().HeroHurt();
    ASSERT_TRUE(arena().EndlessModeGameOver);
    // Neither the back key nor the pause button's operation.
    PressBackKey();
    arena().TogglePause();
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_FALSE(BareArena::On(arena().PauseUI));
    EXPECT_TRUE(BareArena::On(CameraManager::instance->EndlessGameOverObject));
    EXPECT_EQ(TimeScale(), 0.0f);
    // So the restart's normal speed is the speed the run goes on at.
    CameraManager::instance->HideEndlessModeGameOver();
    arena().RestartEndlessMode();
    runner.RunFrames(5);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(arena().GamePaused);
}

TEST_F(ArenaMatch, WithTheEndlessSharePanelOpenTheBackKeyOnlyClosesIt) {
    Build(true);
    arena().HeroHurt();
    arena().EndlessShareObject->SetActive(true);
    arena().EndlessSharingPopup = true;  // the share panel says so when it opens
    PressBackKey();
    EXPECT_FALSE(BareArena::On(arena().EndlessShareObject));
    EXPECT_FALSE(arena().EndlessSharingPopup);
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_TRUE(BareArena::On(CameraManager::instance->EndlessGameOverObject));
}

TEST_F(ArenaMatch, ExitingFromThePauseLeavesForTheMenuAtNormalSpeed) {
    world.Scenes().Register(std::string(SceneNames::Loading), [](World&) {});
    Build();
    arena().TogglePause();
    arena().PauseUI->GetComponent<PauseUI>()->OnExitClick();
    EXPECT_EQ(TimeScale(), 1.0f) << "the loading screen's wait runs in game time";
    EXPECT_EQ(Common::GetNextSceneToLoad(), std::string(SceneNames::Menu));
    EXPECT_EQ(world.Scenes().Pending(), std::string(SceneNames::Loading));
}

TEST_F(ArenaMatch, GoingToTheBackgroundPausesAsTheBackKeyWouldAndOnlyThePlayerResumes) {
    SaveHeroLevel(1);
    Build();
    world.Clock().timeScale = 0.003f;  // a contest's slow motion
    runner.SetForeground(false);
    runner.RunFrames(1);
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_TRUE(BareArena::On(arena().PauseUI));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(arena().OldTimeScale, 0.003f);

    // Away for a long while and back: the pause waits for the player.
    runner.RunFrames(60 * 15);
    runner.SetForeground(true);
    runner.RunFrames(60);
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_EQ(TimeScale(), 0.0f);
    arena().PauseUI->GetComponent<PauseUI>()->OnContinueClick();
    EXPECT_EQ(TimeScale(), 0.003f);

    // Away again, with the back key in the same frame: one pause, not a pause and a resume.
    runner.SetForeground(false);
    runner.PressKey(Key::Escape);
    runner.RunFrames(1);
    runner.ReleaseKey(Key::Escape);
    runner.RunFrames(1);
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(ArenaMatch, AMatchThatBeginsWhileThePlayerIsAwayPausesAtItsFirstFrame) {
    SaveHeroLevel(1);
    runner.SetForeground(false);
    Build();
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_TRUE(BareArena::On(arena().PauseUI));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(arena().OldTimeScale, 1.0f);
}

// What already holds the game when it goes to the background; going away adds no pause to it,
// and ending the hold in its own way sets the game moving.
enum class Hold { PausePanel, Offer, WalkLesson, StrikeLesson, DodgeLesson, EndlessGameOver };

struct HeldCase {
    const char* story;
    Hold hold;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.story; }

class HeldInTheBackground : public ArenaMatch, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldInTheBackground, AGameAlreadyHeldIsNotPausedAgain) {
    const Hold hold = GetParam().hold;
    const bool lessons = hold == Hold::WalkLesson || hold == Hold::StrikeLesson || hold == Hold::DodgeLesson;
    if (!lessons) {
        SaveHeroLevel(1);
    }
    services.rewardedVideo->SetReady("rewardedVideo", hold == Hold::Offer);
    Build(hold == Hold::EndlessGameOver);
    switch (hold) {
        case Hold::PausePanel:
            PressBackKey();
            break;
        case Hold::Offer:
            arena().HeroHealth = 21;
            arena().HeroHurt();
            break;
        case Hold::WalkLesson:
            break;  // the tiger waits for the first walk
        case Hold::StrikeLesson:
            arena().WalkTutorialDone = true;
            arena().StartRoutine(arena().ShowAttackTutorial());
            break;
        case Hold::DodgeLesson:
            arena().WalkTutorialDone = true;
            arena().StartRoutine(arena().ShowDodgeTutorial());
            break;
        case Hold::EndlessGameOver:
            arena().HeroHurt();
            break;
    }
    runner.RunFrames(1);
    const bool paused = arena().GamePaused;
    const float timeScale = TimeScale();

    runner.SetForeground(false);
    runner.RunFrames(60);
    EXPECT_EQ(arena().GamePaused, paused);
    EXPECT_EQ(BareArena::On(arena().PauseUI), hold == Hold::PausePanel);
    EXPECT_EQ(TimeScale(), timeScale);
    EXPECT_EQ(arena().OldTimeScale, 1.0f);
    runner.SetForeground(true);

    switch (hold) {
        case Hold::PausePanel:
        case Hold::Offer:
            PressBackKey();
            break;
        case Hold::WalkLesson:
            arena().Walked();
            break;
        case Hold::StrikeLesson:
            arena().AttackTutorialDone = true;
            break;
        case Hold::DodgeLesson:
            arena().DodgeTutorialDone = true;
            break;
        case Hold::EndlessGameOver:
            CameraManager::instance->HideEndlessModeGameOver();  // the panel's restart
            arena().RestartEndlessMode();
            break;
    }
    runner.RunFrames(1);
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_EQ(TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldInTheBackground,
                         ::testing::Values(HeldCase{"the pause panel", Hold::PausePanel},
                                           HeldCase{"the offer", Hold::Offer},
                                           HeldCase{"the walk lesson", Hold::WalkLesson},
                                           HeldCase{"the strike lesson", Hold::StrikeLesson},
                                           HeldCase{"the dodge lesson", Hold::DodgeLesson},
                                           HeldCase{"the endless game over", Hold::EndlessGameOver}),
                         [](const ::testing::TestParamInfo<HeldCase>& param) {
                             return testing::StoryName(param.param.story);
                         });

// How an offered video ends, and what the match does after it.
struct OfferCase {
    const char* story;
    bool endless;
    bool accepted;
    VideoResult result;
};

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.story; }

class RewardedOffer : public ArenaMatch, public ::testing::WithParamInterface<OfferCase> {
protected:
    void SetUp() override {
        services.rewardedVideo->SetReady("rewardedVideo", true);
        services.rewardedVideo->SetResult(GetParam().result);
        services.rewardedVideo->HoldResults(true);
        Build(GetParam().endless);
        // The last wound of a normal match, any wound of an endless run, in slow motion.
        if (!GetParam().endless) {
            arena().HeroHealth = 21;
        }
        world.Clock().timeScale = 0.01f;
        arena().HeroHurt();
    }
};

TEST_P(RewardedOffer, EndsInASecondChanceOnlyForAVideoWatchedToTheEnd) {
    const OfferCase& c = GetParam();
    const int healthAtOffer = arena().GetHeroHealth();
    EXPECT_EQ(healthAtOffer, c.endless ? 79 : 0);
    EXPECT_TRUE(BareArena::On(arena().AdPromptUI)) << c.story;
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(journal().Has("Hero: Die")) << "no death while the offer is up";
    EXPECT_FALSE(arena().EndlessModeGameOver);

    if (!c.accepted) {
        arena().OnDontShowAdClick();
    } else {
        arena().OnShowAdClick();
        EXPECT_FALSE(BareArena::On(arena().AdPromptUI));
        EXPECT_EQ(TimeScale(), 0.0f) << "paused while the video plays";
        ASSERT_EQ(services.rewardedVideo->Playing(), 1u);
        services.rewardedVideo->Complete();
    }

    const bool saved = c.accepted && c.result == VideoResult::Finished;
    if (saved) {
        EXPECT_TRUE(Log::Contains("Ad success"));
        EXPECT_EQ(arena().GetHeroHealth(), healthAtOffer + 21);
        EXPECT_EQ(bare->heroHealth->Health, healthAtOffer + 21);
        EXPECT_EQ(arena().HeroHurtCount, 1);
        EXPECT_TRUE(BareArena::On(arena().AdSaveUI));
        EXPECT_EQ(TimeScale(), 0.0f) << "the saved panel waits for the player";
        // Its resume control resumes the way the pause panel's does.
        arena().PauseUI->GetComponent<PauseUI>()->OnContinueClick();
        EXPECT_FALSE(BareArena::On(arena().AdSaveUI));
        EXPECT_EQ(TimeScale(), 0.01f);
        EXPECT_FALSE(journal().Has("Hero: Die"));
        EXPECT_FALSE(arena().EndlessModeGameOver);
        return;
    }
    EXPECT_FALSE(BareArena::On(arena().AdPromptUI));
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_EQ(arena().GetHeroHealth(), healthAtOffer);
    if (c.endless) {
        EXPECT_TRUE(arena().EndlessModeGameOver);
        EXPECT_TRUE(BareArena::On(CameraManager::instance->EndlessGameOverObject));
        EXPECT_EQ(TimeScale(), 0.0f) << "frozen again behind the game-over panel";
        EXPECT_FALSE(journal().Has("Hero: Die"));
    } else {
        EXPECT_EQ(journal().Count("Hero: Die"), 1u);
        EXPECT_EQ(TimeScale(), 0.01f) << "the hero dies at the speed the wound came at";
    }
}

INSTANTIATE_TEST_SUITE_P(Arena, RewardedOffer,
                         ::testing::Values(OfferCase{"normal, watched", false, true, VideoResult::Finished},
                                           OfferCase{"normal, declined", false, false, VideoResult::Finished},
                                           OfferCase{"normal, skipped", false, true, VideoResult::Skipped},
                                           OfferCase{"normal, failed", false, true, VideoResult::Failed},
                                           OfferCase{"endless, watched", true, true, VideoResult::Finished},
                                           OfferCase{"endless, declined", true, false, VideoResult::Finished},
                                           OfferCase{"endless, skipped", true, true, VideoResult::Skipped},
                                           OfferCase{"endless, failed", true, true, VideoResult::Failed}),
                         [](const ::testing::TestParamInfo<OfferCase>& param) {
                             return testing::StoryName(param.param.story);
                         });

class BackOnTheOffer : public ArenaMatch, public ::testing::WithParamInterface<bool> {};

TEST_P(BackOnTheOffer, IsADeclineAndNoSecondChanceIsLeftStanding) {
    const bool endless = GetParam();
    services.rewardedVideo->SetReady("rewardedVideo", true);
    Build(endless);
    if (!endless) {
        arena().HeroHealth = 21;
    }
    arena().HeroHurt();
    ASSERT_TRUE(BareArena::On(arena().AdPromptUI));
    PressBackKey();
    EXPECT_FALSE(BareArena::On(arena().AdPromptUI));
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_EQ(services.rewardedVideo->Playing(), 0u);
    if (endless) {
        // The run ends as at "no": the game-over panel, frozen behind it.
        EXPECT_TRUE(arena().EndlessModeGameOver);
        EXPECT_TRUE(BareArena::On(CameraManager::instance->EndlessGameOverObject));
        EXPECT_EQ(TimeScale(), 0.0f);
    } else {
        // The hero dies at the speed the wound came at, as at "no".
        EXPECT_EQ(journal().Count("Hero: Die"), 1u);
        EXPECT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(arena().GetHeroHealth(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Arena, BackOnTheOffer, ::testing::Values(false, true),
                         [](const auto& mode) { return std::string(mode.param ? "Endless" : "Normal"); });

TEST_F(ArenaMatch, WhileTheVideoPlaysNeitherTheBackKeyNorThePauseMovesTheGame) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    services.rewardedVideo->HoldResults(true);
    Build();
    arena().HeroHealth = 21;
    arena().HeroHurt();
    arena().OnShowAdClick();
    PressBackKey();
    arena().TogglePause();
    EXPECT_TRUE(arena().GamePaused);
    EXPECT_FALSE(BareArena::On(arena().PauseUI));
    EXPECT_EQ(TimeScale(), 0.0f);
    // The video's end decides, and the "saved" panel's resume brings the game back.
    ASSERT_TRUE(services.rewardedVideo->Complete(VideoResult::Finished));
    EXPECT_TRUE(BareArena::On(arena().AdSaveUI));
    PressBackKey();
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_FALSE(BareArena::On(arena().AdSaveUI));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(arena().GetHeroHealth(), 21);
}

TEST_F(ArenaMatch, ALessonEndedUnderThePauseResumesAtNormalSpeed) {
    SaveHeroLevel(0);
    Build();
    arena().StartRoutine(arena().ShowAttackTutorial());
    ASSERT_EQ(TimeScale(), 0.0f);
    arena().TogglePause();
    // The strike lesson's move arrives while the pause panel is up (nothing of the hero's can
    // make it there now; the lesson must not be undone by the resume whoever does).
    arena().AttackTutorialDone = true;
    runner.RunFrames(3);
    EXPECT_EQ(TimeScale(), 0.0f) << "the game stays frozen behind the pause panel";
    EXPECT_EQ(arena().OldTimeScale, 1.0f);
    arena().TogglePause();
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ArenaMatch, ALessonBegunInTheFrameOfAPauseStillHoldsTheGameAfterTheResume) {
    SaveHeroLevel(0);
    Build();
    // The back key and the tiger's first leap in one frame: the dodge lesson starts paused.
    arena().TogglePause();
    arena().StartRoutine(arena().ShowDodgeTutorial());
    EXPECT_TRUE(BareArena::On(arena().DodgeHelpIndicator));
    arena().TogglePause();
    EXPECT_EQ(TimeScale(), 0.0f) << "the lesson holds the game until the swipe";
    arena().DodgeTutorialDone = true;
    runner.RunFrames(2);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ArenaMatch, TwoWoundsOfALostContestUnderTheOfferStillResumeAtTheSpeedBeforeIt) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    Build(true);
    world.Clock().timeScale = 0.003f;
    // A lost contest wounds the hero twice in a row; the first already freezes the game.
    arena().HeroHurt();
    arena().HeroHurt();
    EXPECT_EQ(arena().OldTimeScale, 0.003f) << "the frozen 0 is not the speed to come back to";
    arena().OnDontShowAdClick();
    EXPECT_FALSE(arena().GamePaused);
    // The endless panel froze the game; its restart brings it back to normal speed.
    CameraManager::instance->HideEndlessModeGameOver();
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ArenaMatch, AResumedNormalMatchMovesAgainAfterTwoWoundsUnderTheOffer) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    Build();
    arena().HeroHealth = 42;
    world.Clock().timeScale = 0.003f;
    arena().HeroHurt();  // 21: no offer yet
    EXPECT_FALSE(arena().GamePaused);
    arena().HeroHurt();  // 0: the offer
    arena().HeroHurt();  // still 0 under the offer: asked again, the saved speed kept
    EXPECT_EQ(arena().OldTimeScale, 0.003f);
    arena().OnShowAdClick();
    arena().TogglePause();  // the saved panel's resume
    EXPECT_EQ(TimeScale(), 0.003f);
    EXPECT_EQ(arena().GetHeroHealth(), 21);
}

TEST_F(ArenaMatch, AContestDecidedDuringThePauseOffersTheVideoAndResumesAtTheSpeedTheVerdictSet) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    Build();
    arena().HeroHealth = 21;
    world.Clock().timeScale = 0.003f;
    arena().StartStalemate();
    arena().TogglePause();  // the pause remembers the contest's 0.003
    ASSERT_EQ(arena().OldTimeScale, 0.003f);

    // Should the verdict come under the pause, its normal speed is the speed to come back to,
    // and the game stays frozen behind the panel meanwhile; the lost contest's wound then offers
    // the video without losing that speed.
    arena().ForceStopStalemate();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(arena().OldTimeScale, 1.0f);
    arena().HeroHurt();
    ASSERT_TRUE(BareArena::On(arena().AdPromptUI));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(arena().OldTimeScale, 1.0f);

    // Declined: the hero dies at normal speed, not in the contest's slow motion.
    arena().OnDontShowAdClick();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_EQ(journal().Count("Hero: Die"), 1u);
}

TEST_F(ArenaMatch, WithoutAReadyVideoTheLastWoundKillsTheHeroAtOnce) {
    Build();
    arena().HeroHealth = 21;
    arena().HeroHurt();
    EXPECT_FALSE(arena().GamePaused);
    EXPECT_FALSE(BareArena::On(arena().AdPromptUI));
    EXPECT_EQ(journal().Count("Hero: Die"), 1u);
    EXPECT_EQ(services.rewardedVideo->Calls(),
              (std::vector<std::string>{"Initialize(kestrava-test, live)", "IsReady(rewardedVideo)"}));
}

}  // namespace
}  // namespace kestrava
