#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "arena/ArenaMatch.h"

namespace kestrava {
namespace {

using testing::ArenaMatch;
using testing::BareArena;

// A new player's first match. The hero's part is played by the test: it starts the walk lesson
// one frame after the scene starts, as the hero does, and reports the moves the way the hero
// would (the lesson flags and the feedback calls).
class FirstMatch : public ArenaMatch {
protected:
    BareArena& Begin() {
        BareArena& built = Build();
        runner.RunFrames(1);
        hero().StartRoutine(arena().ShowWalkTutorial());
        return built;
    }
    Component& hero() { return *bare->hero->Components().front(); }
    bool On(GameObject* Arena::*prompt) { return BareArena::On(arena().*prompt); }
};

TEST_F(FirstMatch, TheTigerWaitsUntilTheFirstWalkAndTheWalkHintStaysUpUntilThen) {
    Begin();
    runner.RunFrames(600);
    EXPECT_FALSE(journal().Has("Tiger: StartAI")) << "a player who never walks is never attacked";
    EXPECT_TRUE(On(&Arena::WalkHelpText));
    EXPECT_TRUE(On(&Arena::WalkHelpIndicator));

    // Something else hides the hint (the tiger's death does): the lesson puts it back.
    arena().HideWalkHelpIndicator();
    runner.RunFrames(1);
    EXPECT_TRUE(On(&Arena::WalkHelpIndicator));

    arena().Walked();
    runner.RunFrames(1);
    EXPECT_EQ(journal().Count("Tiger: StartAI"), 1u);
    EXPECT_FALSE(On(&Arena::WalkHelpText));
    EXPECT_FALSE(On(&Arena::WalkHelpIndicator));
    EXPECT_TRUE(arena().FrequentWalkHelpDone);
}

TEST_F(FirstMatch, TheStrikeLessonFreezesTheGameTwoSecondsAfterTheWalkUntilTheFirstStrike) {
    Begin();
    arena().Walked();
    runner.RunFrames(1);
    runner.RunFrames(119);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(On(&Arena::AttackHelpIndicator));
    runner.RunFrames(1);
    EXPECT_TRUE(On(&Arena::AttackHelpIndicator)) << "2 s after the walk";
    EXPECT_EQ(TimeScale(), 0.0f);

    // Frozen, but the move is still accepted.
    runner.RunFrames(300);
    EXPECT_EQ(TimeScale(), 0.0f);
    arena().AttackTutorialDone = true;  // the hero's first strike request
    arena().ShowAttackHelpFeedback();
    EXPECT_FALSE(On(&Arena::AttackHelpIndicator));
    EXPECT_TRUE(On(&Arena::AttackHelpFeedback));
    runner.RunFrames(1);
    EXPECT_EQ(TimeScale(), 1.0f) << "normal speed right after the move";
}

TEST_F(FirstMatch, AStrikeBeforeTheLessonMeansNoFreezeAtAll) {
    Begin();
    arena().Walked();
    arena().AttackTutorialDone = true;
    runner.RunFrames(200);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(On(&Arena::AttackHelpIndicator));
}

TEST_F(FirstMatch, TheDodgeLessonFreezesTheFirstLeapAndLaterLeapsOnlyShowTheHint) {
    Begin();
    arena().Walked();
    arena().AttackTutorialDone = true;
    runner.RunFrames(1);
    // The refused-strike feedback and the walk hint give way to the dodge hint.
    arena().ShowAttackDisabledFeedback();
    arena().ShowWalkHelpIndicator();

    hero().StartRoutine(arena().ShowDodgeTutorial());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(On(&Arena::DodgeHelpIndicator));
    EXPECT_TRUE(On(&Arena::DodgeMessage));
    EXPECT_FALSE(On(&Arena::AttackDisabledFeedback));
    EXPECT_FALSE(On(&Arena::WalkHelpIndicator));
    runner.RunFrames(120);
    EXPECT_EQ(TimeScale(), 0.0f);

    arena().DodgeTutorialDone = true;  // a left swipe
    arena().ShowLeftDodgeFeedback();
    EXPECT_FALSE(On(&Arena::DodgeHelpIndicator));
    EXPECT_FALSE(On(&Arena::DodgeMessage));
    EXPECT_TRUE(On(&Arena::DodgeLeftHelpFeedback));
    runner.RunFrames(1);
    EXPECT_EQ(TimeScale(), 1.0f);

    // The next leap: the hint, no freeze; the leap's start hides it.
    hero().StartRoutine(arena().ShowDodgeTutorial());
    EXPECT_TRUE(On(&Arena::DodgeHelpIndicator));
    EXPECT_FALSE(On(&Arena::DodgeMessage));
    EXPECT_EQ(TimeScale(), 1.0f);
    arena().HideDodgeHelpIndicator();
    EXPECT_FALSE(On(&Arena::DodgeHelpIndicator));

    // Without the hint at every leap, later leaps show nothing.
    arena().ShowDodgeHelpEverytime = false;
    hero().StartRoutine(arena().ShowDodgeTutorial());
    EXPECT_FALSE(On(&Arena::DodgeHelpIndicator));
}

TEST_F(FirstMatch, TheWalkHintAfterARoarStaysUntilTheHeroWalksAgain) {
    Begin();
    arena().Walked();
    runner.RunFrames(1);
    ASSERT_FALSE(On(&Arena::WalkHelpIndicator));
    hero().StartRoutine(arena().ShowWalkHelp());
    EXPECT_TRUE(On(&Arena::WalkHelpIndicator));
    EXPECT_FALSE(arena().FrequentWalkHelpDone);
    runner.RunFrames(100);
    EXPECT_TRUE(On(&Arena::WalkHelpIndicator));
    arena().Walked();
    runner.RunFrames(1);
    EXPECT_FALSE(On(&Arena::WalkHelpIndicator));
}

TEST_F(FirstMatch, TheStrikeFeedbackClearsEveryHintAndTheRefusalKeepsTheLastFeedback) {
    Begin();
    arena().ShowAttackHelpIndicator();
    arena().ShowAttackDisabledFeedback();
    EXPECT_TRUE(On(&Arena::AttackDisabledFeedback));
    EXPECT_FALSE(On(&Arena::AttackHelpIndicator));
    EXPECT_FALSE(On(&Arena::WalkHelpIndicator));
    arena().ShowAttackHelpFeedback();
    EXPECT_FALSE(On(&Arena::AttackDisabledFeedback));
    EXPECT_TRUE(On(&Arena::AttackHelpFeedback));
    arena().ShowRightDodgeFeedback();
    EXPECT_TRUE(On(&Arena::DodgeRightHelpFeedback));
}

TEST_F(ArenaMatch, AnExperiencedPlayersWalkLessonEndsAtOnce) {
    SaveHeroLevel(3);
    BareArena& scene = Build();
    scene.hero->Components().front()->StartRoutine(arena().ShowWalkTutorial());
    EXPECT_FALSE(BareArena::On(arena().WalkHelpText));
    runner.RunFrames(200);
    EXPECT_EQ(TimeScale(), 1.0f) << "no strike lesson either";
    EXPECT_EQ(journal().Count("Tiger: StartAI"), 1u) << "only the one of the creation";
}

}  // namespace
}  // namespace kestrava
