#include <gtest/gtest.h>

#include <string>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "tiger/Tiger.h"

// A new player's first match: the walk lesson holds the tiger back until the hero walks, the
// strike lesson freezes the game until the first upward swipe, and the dodge lesson freezes the
// tiger's first leap until the first sideways swipe.
namespace kestrava::testing {
namespace {

class FirstMatch : public MatchStory {
protected:
    FirstMatch() {
        SaveHeroLevel(0);
        Load(SceneNames::Game);
        EchoMessages();
    }

    // Frames pass with the game frozen: nothing of the duel moves on.
    void ExpectFrozenFor(int frames) {
        const std::string heroState = hero->State;
        const std::string tigerState = tiger->State;
        const double time = world.Clock().time;
        Play([] { return false; }, frames);
        EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
        EXPECT_EQ(world.Clock().time, time);
        EXPECT_EQ(hero->State, heroState);
        EXPECT_EQ(tiger->State, tigerState);
    }
};

TEST_F(FirstMatch, TeachesWalkingThenStrikingThenDodgingEachMoveEndingItsLesson) {
    // The walk lesson: its hint is up and the tiger waits, the game running on.
    ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
    EXPECT_TRUE(arena->WalkHelpText->ActiveSelf());
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    Play([] { return false; }, 60 * 10);
    EXPECT_FALSE(tiger->NextAIUpdateEnabled);
    EXPECT_FALSE(Log::Contains("Tiger heard StartAI"));
    EXPECT_TRUE(arena->WalkHelpIndicator->ActiveSelf());

    // A swipe up before the first walk is no strike, and does not end the strike lesson.
    SwipeUp();
    Play([] { return false; }, 10);
    EXPECT_EQ(hero->State, "idle");
    EXPECT_FALSE(arena->AttackTutorialDone);
    EXPECT_EQ(arena->HeroAttackCount, 0);

    // Holding a finger on the right half walks the hero: the lesson ends and the tiger starts.
    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return hero->State == "walking"; }, 60));
    const double walkedAt = world.Clock().time;
    runner.FingerUp(finger);
    Play([] { return false; }, 2);
    EXPECT_TRUE(arena->WalkTutorialDone);
    EXPECT_FALSE(arena->WalkHelpText->ActiveSelf());
    EXPECT_FALSE(arena->WalkHelpIndicator->ActiveSelf());
    EXPECT_TRUE(tiger->NextAIUpdateEnabled);
    EXPECT_TRUE(LogInOrder({"Hero => walking", "Tiger heard StartAI"}));

    // The strike lesson comes 2 s of game time after the walk and freezes the game.
    ASSERT_TRUE(Play([&] { return arena->AttackHelpIndicator->ActiveSelf(); }, 60 * 5));
    EXPECT_NEAR(world.Clock().time - walkedAt, 2.0, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    ExpectFrozenFor(60 * 3);
    // The first upward swipe, taken although the game stands still, ends it.
    SwipeUp();
    EXPECT_TRUE(arena->AttackTutorialDone);
    EXPECT_FALSE(arena->AttackHelpIndicator->ActiveSelf());
    EXPECT_TRUE(arena->AttackHelpFeedback->ActiveSelf());
    EXPECT_EQ(arena->HeroAttackCount, 1);
    ASSERT_TRUE(Play([&] { return hero->State == "attacking"; }, 5));
    // The strike starts in the frame of the swipe; the game moves again right after it.
    EXPECT_TRUE(LogInOrder({TimeScaleNote(0.0f), "Hero => attacking", TimeScaleNote(1.0f)}));

    // The dodge lesson: at the tiger's first leap the game freezes with the dodge window open.
    ASSERT_TRUE(Play([&] { return arena->DodgeHelpIndicator->ActiveSelf(); }, 60 * 60));
    EXPECT_EQ(tiger->State, "attacking");
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 0.0f);
    EXPECT_TRUE(arena->DodgeMessage->ActiveSelf());
    EXPECT_TRUE(input->SwipeDodgeEnabled);
    ExpectFrozenFor(60 * 3);
    EXPECT_FALSE(Log::Contains("Hero heard TigerAttackStart"));
    // The first sideways swipe queues the dodge and ends the lesson.
    SwipeRight();
    EXPECT_TRUE(arena->DodgeTutorialDone);
    EXPECT_EQ(hero->DodgeQueue, 1);
    EXPECT_FALSE(arena->DodgeHelpIndicator->ActiveSelf());
    EXPECT_FALSE(arena->DodgeMessage->ActiveSelf());
    EXPECT_TRUE(arena->DodgeRightHelpFeedback->ActiveSelf());
    ASSERT_TRUE(Play([&] { return hero->State == "dodging"; }, 60 * 3));
    EXPECT_EQ(arena->HeroHealth, 100);
    EXPECT_TRUE(LogInOrder({"Hero heard TigerPreparingAttack", DodgeWindowOpens, TimeScaleNote(0.0f),
                            TimeScaleNote(1.0f), "Hero => dodging", "Hero heard TigerAttackStart"}))
        << LogFrom("Hero heard TigerPreparingAttack");

    // After the lesson every leap still shows the dodge hint, without freezing the game.
    Log::Clear();
    ASSERT_TRUE(Play([&] { return Log::Contains("Hero heard TigerPreparingAttack"); }, 60 * 60));
    ASSERT_TRUE(Play([&] { return arena->DodgeHelpIndicator->ActiveSelf(); }, 60));
    EXPECT_FLOAT_EQ(world.Clock().timeScale, 1.0f);
    EXPECT_FALSE(arena->DodgeMessage->ActiveSelf());
    EXPECT_EQ(FaultLines(), std::vector<std::string>{});
}

TEST_F(FirstMatch, TheLessonsAreNotSavedSoTheNextMatchOfANewPlayerTeachesThemAgain) {
    // Only the achievements screen raises the hero level; until it does, each match teaches.
    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return arena->WalkTutorialDone; }, 60));
    runner.FingerUp(finger);
    Load(SceneNames::Game);
    EXPECT_EQ(Common::GetUserDataValue(SaveKeys::HeroLevel), 0);
    EXPECT_FALSE(arena->WalkTutorialDone);
    ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
    Play([] { return false; }, 60 * 10);
    EXPECT_FALSE(tiger->NextAIUpdateEnabled);
}

}  // namespace
}  // namespace kestrava::testing
