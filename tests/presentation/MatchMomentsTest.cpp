#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "arena/HealthUI.h"
#include "camera/CameraManager.h"
#include "common/BareArena.h"
#include "common/MatchStory.h"
#include "engine/AnimationPose.h"
#include "engine/Animator.h"
#include "engine/Burst.h"
#include "engine/GameObject.h"
#include "engine/MeshBuilder.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "scenes/MatchTexts.h"
#include "tiger/Tiger.h"

// The moments of a match the player must read right: the end says who won and the fallen hero
// stays fallen, a strike's word does not outstay the strike, a lesson's prompt goes under a panel,
// and a new endless run starts clean.
namespace kestrava::testing {
namespace {

namespace Say = MatchTexts;

constexpr int MatchFrames = 60 * 60 * 3;

class MatchMoments : public MatchStory {
protected:
    void Start(std::string_view scene) {
        SaveHeroLevel(1);
        Load(scene);
    }

    bool Shown(const GameObject* object) const { return object && object->ActiveInHierarchy(); }

    // How opaque the named picture or label is drawn now (its groups' alphas in); 0 when it is not.
    float Seen(std::string_view name) const {
        const GameObject* object = world.FindIncludingInactive(name);
        if (!Shown(object)) {
            return 0.0f;
        }
        if (const Text* text = object->GetComponent<Text>()) {
            return text->DrawnColor().a;
        }
        const Image* image = object->GetComponent<Image>();
        return image ? image->DrawnColor().a : 0.0f;
    }
    // The walk hint's hand that is up, whichever side it taps.
    float WalkHandSeen() const { return std::max(Seen("WalkLeftHand"), Seen("WalkRightHand")); }

    // The height of the hero's waist in its current pose, units above its feet.
    float HeroWaistHeight() const {
        const GameObject* model = world.Find("HeroModel");
        std::vector<PartPose> pose;
        model->GetComponent<Animator>()->SamplePose(pose);
        for (const PartPose& part : pose) {
            if (part.part == "torso" && part.position) {
                return part.position->y;
            }
        }
        return 1.1f;  // the waist at rest
    }
};

TEST_F(MatchMoments, AWonMatchEndsOnItsVictoryWordGrowingInAndNeverTheDefeatOne) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    StrikeUntilTheTigerFalls();
    ASSERT_EQ(tiger->State, "die");
    EXPECT_FALSE(Shown(director->GameWinText));
    ASSERT_TRUE(Play([&] { return Shown(director->GameWinText); }, 60 * 10));
    EXPECT_EQ(director->GameWinText->GetComponent<Text>()->text, Say::GameWin);
    // It grows in from nothing over a second.
    EXPECT_LT(director->GameWinText->GetTransform().localScale.x, 0.5f);
    Play([] { return false; }, 90);
    EXPECT_NEAR(director->GameWinText->GetTransform().localScale.x, 1.0f, 0.05f);
    EXPECT_FALSE(Shown(director->GameOverText));
}

TEST_F(MatchMoments, AWoundFlashesOnTheTigerForAMoment) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    tiger->ForceStalemateInSeconds = -1.0f;
    const int healthBefore = arena->TigerHealth;
    double shownAt = -1.0;
    double goneAt = -1.0;
    everyFrame = [&] {
        const bool shown = tiger->SplashObject->ActiveInHierarchy();
        if (shown && shownAt < 0.0) {
            shownAt = world.Clock().time;
        }
        if (!shown && shownAt >= 0.0 && goneAt < 0.0) {
            goneAt = world.Clock().time;
        }
    };
    ASSERT_TRUE(Play(
        [&] {
            if (input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f &&
                tiger->State != "dodging" && arena->TigerHealth == healthBefore) {
                SwipeUp();
            }
            return goneAt >= 0.0;
        },
        60 * 60));
    EXPECT_LT(arena->TigerHealth, healthBefore) << "the flash came without a wound";
    EXPECT_NEAR(goneAt - shownAt, 0.35, 0.05);
}

TEST_F(MatchMoments, ALeapThatWoundsTheHeroFlashesOnHimForAMomentAndADodgedOneShowsNothing) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 1.0f;
    tiger->ForceStalemateInSeconds = -1.0f;
    const GameObject& impact = *hero->ImpactParticle;
    const Burst& sparks = *impact.GetComponent<Burst>();
    int showings = 0;
    int healthWhenShown = -1;
    double shownAt = -1.0;
    double goneAt = -1.0;
    std::size_t mostSparkVertices = 0;
    std::vector<MeshVertex> drawn;
    everyFrame = [&] {
        const bool shown = impact.ActiveInHierarchy();
        if (shown && shownAt < 0.0) {
            ++showings;
            shownAt = world.Clock().time;
            healthWhenShown = arena->HeroHealth;
        }
        if (shown) {
            sparks.Fill(Vec3{0.0f, 2.0f, -8.0f}, drawn);
            mostSparkVertices = std::max(mostSparkVertices, drawn.size());
        }
        if (!shown && shownAt >= 0.0 && goneAt < 0.0) {
            goneAt = world.Clock().time;
        }
    };
    // The first leap is dodged: no wound, no impact.
    ASSERT_TRUE(Play([&] { return input->SwipeDodgeEnabled; }, 60 * 30));
    SwipeRight();
    ASSERT_TRUE(Play([&] { return hero->State == "dodging"; }, 60 * 3));
    ASSERT_TRUE(Play([&] { return input->SwipeDodgeEnabled; }, 60 * 30)) << "no second leap";
    EXPECT_EQ(showings, 0);
    EXPECT_EQ(arena->HeroHealth, 100);
    // The second is let through: the impact comes with the wound and goes after a third of a second.
    ASSERT_TRUE(Play([&] { return goneAt >= 0.0; }, 60 * 5));
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(healthWhenShown, 100 - arena->HeroDamage) << "the impact came without its wound";
    EXPECT_NEAR(goneAt - shownAt, 0.35, 0.05);
    EXPECT_GT(mostSparkVertices, 0u) << "the impact threw no sparks";
}

TEST_F(MatchMoments, ALostMatchEndsOnItsDefeatWordAndTheFallenHeroNeverStandsUp) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 1.0f;  // a leap at every decision, and no dodges
    ASSERT_TRUE(Play([&] { return hero->State == "die"; }, MatchFrames));
    // From its fall until it is switched off, the hero stays down on its knee.
    float highest = 0.0f;
    ASSERT_TRUE(Play(
        [&] {
            if (!arena->Hero->ActiveSelf()) {
                return true;
            }
            if (world.Find("HeroModel")->GetComponent<Animator>()->IsInState("Retreat")) {
                highest = std::max(highest, HeroWaistHeight());
            }
            return false;
        },
        60 * 10));
    EXPECT_GT(highest, 0.0f) << "the retreat was never seen";
    EXPECT_LT(highest, 0.7f);
    ASSERT_TRUE(Play([&] { return Shown(director->GameOverText); }, 60 * 10));
    EXPECT_EQ(director->GameOverText->GetComponent<Text>()->text, Say::GameOver);
    EXPECT_FALSE(Shown(director->GameWinText));
}

TEST_F(MatchMoments, AStrikeSaysItWasTakenAndItsWordGoesWhenItTurnsIntoAContest) {
    Start(SceneNames::Game);
    ASSERT_TRUE(StrikeIntoAContest());
    // The strike's word came with the swipe; the contest's own call stands alone.
    EXPECT_EQ(arena->AttackHelpFeedback->GetComponent<Text>()->text, Say::AttackHelpFeedback);
    EXPECT_FALSE(Shown(arena->AttackHelpFeedback));
    EXPECT_TRUE(Shown(arena->StalemateHelpText));
    EXPECT_TRUE(Shown(&arena->StalemateUIImage->GetGameObject()));
    TapThroughTheContest();
    // The ring is gone as soon as the contest is decided, before the winner's blow.
    EXPECT_FALSE(Shown(&arena->StalemateUIImage->GetGameObject()));
    EXPECT_FALSE(Shown(arena->StalemateHelpText));
}

TEST_F(MatchMoments, AContestLostWithoutATapFlashesOnTheHeroAsTheClawsLandAndAsTheyWound) {
    Start(SceneNames::Game);
    ASSERT_TRUE(StrikeIntoAContest());
    const GameObject& impact = *hero->ImpactParticle;
    const int healthBefore = arena->HeroHealth;
    int showings = 0;
    bool wasShown = impact.ActiveInHierarchy();
    everyFrame = [&] {
        const bool shown = impact.ActiveInHierarchy();
        showings += shown && !wasShown ? 1 : 0;
        wasShown = shown;
    };
    ASSERT_TRUE(Play([&] { return arena->HeroHealth <= healthBefore - 2 * arena->HeroDamage; }, 60 * 20));
    Play([] { return false; }, 60);
    EXPECT_EQ(showings, 2);
    EXPECT_FALSE(impact.ActiveInHierarchy());
}

TEST_F(MatchMoments, ALessonsPromptAndHandGoUnderThePausePanelAndComeBackWithTheLesson) {
    SaveHeroLevel(0);
    Load(SceneNames::Game);
    ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf() && WalkHandSeen() > 0.0f; }, 120));
    EXPECT_EQ(Seen("WalkHelpText"), 1.0f);

    PressBackKey();
    ASSERT_TRUE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(Seen("PausePanelTitle"), 1.0f);
    // Nothing of the lesson is drawn over the panel, though the lesson still waits for its walk.
    EXPECT_EQ(Seen("WalkHelpText"), 0.0f);
    EXPECT_EQ(WalkHandSeen(), 0.0f);
    EXPECT_TRUE(arena->WalkHelpIndicator->ActiveSelf());
    Play([] { return false; }, 30);
    EXPECT_EQ(Seen("WalkHelpText"), 0.0f);
    EXPECT_EQ(WalkHandSeen(), 0.0f);

    PressBackKey();
    ASSERT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(Seen("WalkHelpText"), 1.0f);
    EXPECT_TRUE(Play([&] { return WalkHandSeen() > 0.0f; }, 120));

    // The strike lesson holds the game still; a pause over it, resumed from the panel's button,
    // leaves it still and its prompt back, and the strike it asks for ends it.
    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return hero->State == "walking"; }, 60));
    runner.FingerUp(finger);
    ASSERT_TRUE(Play([&] { return arena->AttackHelpIndicator->ActiveSelf(); }, 60 * 5));
    EXPECT_EQ(Seen("AttackHelpText"), 1.0f);
    PressBackKey();
    ASSERT_TRUE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(Seen("AttackHelpText"), 0.0f);
    EXPECT_EQ(Seen("AttackHelpHand"), 0.0f);
    EXPECT_EQ(Seen("AttackHelpArrow"), 0.0f);
    ASSERT_TRUE(Tap("PauseContinue"));
    ASSERT_FALSE(arena->PauseUI->ActiveSelf());
    EXPECT_EQ(world.Clock().timeScale, 0.0f);
    EXPECT_EQ(Seen("AttackHelpText"), 1.0f);
    EXPECT_GT(Seen("AttackHelpHand"), 0.0f);
    SwipeUp();
    EXPECT_TRUE(arena->AttackTutorialDone);
    EXPECT_FALSE(arena->AttackHelpIndicator->ActiveSelf());
}

TEST_F(MatchMoments, AnEndlessRunWithoutALocketSaysSoAndFoughtAgainStartsOnAFullBarAndAClearScreen) {
    Start(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return director->EndlessGameOverObject->ActiveSelf(); }, MatchFrames));
    // A run without a locket says so in words alone: no big "0" over them.
    EXPECT_EQ(arena->GetEndlessModeScore(), 0);
    EXPECT_TRUE(Shown(director->EndlessGameOverNoScoreBg));
    EXPECT_FALSE(Shown(&director->EndlessGameOverScoreText->GetGameObject()));
    // The wound's claw mark is still up, stopped with the game under the panel.
    EXPECT_TRUE(Shown(director->ClawMark));
    world.Find("EndlessGameOverRestart")
        ->SendMessage(ArenaNames::OnRestartClick, {}, SendMessageOptions::RequireReceiver);
    Play([] { return false; }, 2);
    EXPECT_FALSE(Shown(director->ClawMark));
    EXPECT_FALSE(Shown(director->BiteMark));
    EXPECT_EQ(BareArena::ShownSlots(*arena->HeroHealthUI), 10);
    EXPECT_EQ(arena->HeroHealth, 100);
}

}  // namespace
}  // namespace kestrava::testing
