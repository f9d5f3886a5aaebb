#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "arena/Arena.h"
#include "arena/HealthUI.h"
#include "common/BareArena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/MatchSceneValues.h"
#include "tiger/Tiger.h"

// The rewarded continue of a normal match: the hero's last wound puts up the offer of a second
// chance; a video watched to the end gives one wound's worth of health back and the match goes
// on, while a declined offer or a video skipped or failed lets the hero die.
namespace kestrava::testing {
namespace {

// Three minutes of game time: far more than five exchanges take.
constexpr int MatchFrames = 60 * 60 * 3;

class RewardedContinue : public MatchStory {
protected:
    RewardedContinue() {
        services.rewardedVideo->SetReady("rewardedVideo", true);
        services.rewardedVideo->HoldResults(true);  // each video plays until the story ends it
        SaveHeroLevel(1);
        Load(SceneNames::Game);
        EchoMessages();
        tiger->AttackFrequency = 1.0f;  // a leap at every decision; the hero never dodges
    }

    // The controls the scene binds, pressed as a tap presses them.
    bool Press(std::string_view control) {
        GameObject* object = world.FindIncludingInactive(control);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        return button && button->Press();
    }

    // Plays leap after leap until the offer is up.
    void UntilTheOffer() {
        ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames))
            << LogFrom("HeroHurt");
    }
};

TEST_F(RewardedContinue, OnlyTheLastWoundOffersAndAWatchedVideoGivesAWoundBackAndTheMatchGoesOn) {
    UntilTheOffer();
    // Four wounds went by without an offer; the fifth emptied the bar and froze the game.
    EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(), "HeroHurt"), 5);
    EXPECT_TRUE(LogInOrder({HeroHealthNote(16), "HeroHurt", HeroHealthNote(0), TimeScaleNote(0.0f)}));
    EXPECT_FALSE(Log::Contains("Is Ad Ready"));  // endless mode's question, not asked here
    EXPECT_EQ(arena->HeroHealth, 0);
    EXPECT_TRUE(arena->GamePaused);
    EXPECT_EQ(hero->State, "hurting");
    EXPECT_FALSE(Log::Contains("Hero heard Die"));

    // Watching: the offer goes, the game stays frozen while the video plays.
    ASSERT_TRUE(Press("AdPromptWatch"));
    Play([] { return false; }, 30);
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
    EXPECT_EQ(services.rewardedVideo->Playing(), 1u);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    EXPECT_EQ(hero->State, "hurting");

    // Watched to the end: one wound's worth back, shown on the bar, and the "saved" panel.
    ASSERT_TRUE(services.rewardedVideo->Complete(VideoResult::Finished));
    Play([] { return false; }, 1);
    EXPECT_TRUE(Log::Contains("Ad success"));
    EXPECT_EQ(arena->HeroHealth, MatchSceneValues::HeroDamage);
    EXPECT_EQ(BareArena::ShownSlots(*arena->HeroHealthUI), 3);
    EXPECT_EQ(arena->HeroHurtCount, 1);
    EXPECT_TRUE(arena->AdSaveUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);

    // The panel's continue resumes the match: the hurt hero rolls away and both are restarted.
    ASSERT_TRUE(Press("AdSaveContinue"));
    Play([] { return false; }, 1);
    EXPECT_FALSE(arena->AdSaveUI->ActiveSelf());
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    Log::Clear();
    ASSERT_TRUE(Play([&] { return hero->State == "idle" && tiger->State == "idle"; }, 60 * 10));
    EXPECT_TRUE(LogInOrder({"Hero => dodging", "Hero heard RestartAI", "Tiger heard RestartAI"}));
    EXPECT_FALSE(Log::Contains("Hero heard Die"));
    EXPECT_EQ(arena->HeroHealth, MatchSceneValues::HeroDamage);

    // The next leap is the last wound again: the offer comes back; declined, the hero dies, and
    // the lost match is recorded with no continue standing.
    UntilTheOffer();
    EXPECT_EQ(arena->HeroHurtCount, 0);
    ASSERT_TRUE(Press("AdPromptDecline"));
    ASSERT_TRUE(PlayUntilAchievementsAreRequested(MatchFrames));
    EXPECT_FALSE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelAttackCount, 0);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(RewardedContinue, AHeroSavedByAVideoWhoThenWinsRecordsTheContinueInItsResults) {
    UntilTheOffer();
    tiger->AttackFrequency = 0.0f;  // no more leaps: the saved hero strikes the tiger down
    tiger->DodgeSkill = 0.0f;
    ASSERT_TRUE(Press("AdPromptWatch"));
    ASSERT_TRUE(services.rewardedVideo->Complete(VideoResult::Finished));
    Play([] { return false; }, 1);
    ASSERT_TRUE(Press("AdSaveContinue"));
    StrikeUntilTheTigerFalls();
    ASSERT_EQ(tiger->State, "die");
    ASSERT_TRUE(PlayUntilAchievementsAreRequested(MatchFrames));
    // The last thing to happen to the hero's health was the continue.
    EXPECT_TRUE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelAttackCount, 1);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

// How an offer ends without a watched video: turned down by its "no" or by the back key, or
// taken and the video ended without being watched to the end.
enum class Answer { No, BackKey, Watch };
struct NoContinue {
    const char* name;
    Answer answer;
    VideoResult result;  // the video's end when it is watched

    friend void PrintTo(const NoContinue& offer, std::ostream* out) { *out << offer.name; }
};

class NoContinueEndsTheMatch : public RewardedContinue, public ::testing::WithParamInterface<NoContinue> {};

TEST_P(NoContinueEndsTheMatch, TheHeroDiesAtOnceAndTheLostMatchAsksForTheAchievements) {
    UntilTheOffer();
    if (GetParam().answer == Answer::No) {
        ASSERT_TRUE(Press("AdPromptDecline"));
    } else if (GetParam().answer == Answer::BackKey) {
        PressBackKey();
    } else {
        ASSERT_TRUE(Press("AdPromptWatch"));
        Play([] { return false; }, 10);
        ASSERT_TRUE(services.rewardedVideo->Complete(GetParam().result));
    }
    Play([] { return false; }, 1);
    // The game moves again, with the hero dying rather than rolling away.
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_FALSE(arena->AdPromptUI->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_EQ(hero->State, "die");
    EXPECT_FALSE(Log::Contains("Ad success"));
    EXPECT_EQ(arena->HeroHealth, 0);

    Log::Clear();
    ASSERT_TRUE(PlayUntilAchievementsAreRequested(MatchFrames));
    // Dead is dead: the wound's roll away, due a second after it, never comes.
    EXPECT_FALSE(Log::Contains("Hero => dodging")) << LogFrom("");
    EXPECT_TRUE(Log::Contains("Tiger => won"));
    EXPECT_FALSE(Common::GameWonLastTime);
    EXPECT_EQ(Common::LastLevelAttackCount, 0);
    EXPECT_TRUE(Common::ComingFromGame);
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Offers, NoContinueEndsTheMatch,
                         ::testing::Values(NoContinue{"Declined", Answer::No, VideoResult::Finished},
                                           NoContinue{"BackKey", Answer::BackKey, VideoResult::Finished},
                                           NoContinue{"VideoSkipped", Answer::Watch, VideoResult::Skipped},
                                           NoContinue{"VideoFailed", Answer::Watch, VideoResult::Failed}),
                         [](const auto& offer) { return std::string(offer.param.name); });

}  // namespace
}  // namespace kestrava::testing
