#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "scenes/MatchTexts.h"
#include "tiger/Tiger.h"

// The match's HUD is laid out by the scene itself: without any renderer, every picture and label
// the player would see has its rectangle on the screen, the lessons and the panels read their
// words, and no two controls on the screen overlap, so each tap lands on the one it aims at.
namespace kestrava::testing {
namespace {

namespace Say = MatchTexts;

constexpr int MatchFrames = 60 * 60 * 3;

class HudLayout : public MatchStory {
protected:
    Rect Screen() const { return {{0.0f, 0.0f}, runner.ScreenSize()}; }

    // The screen rectangle of an element; empty when it is not laid out.
    Rect Area(const GameObject& object) const {
        const auto placement = PlacementOf(object, runner.ScreenSize());
        return placement ? placement->ScreenRect() : Rect{};
    }

    // What is on the screen now: every active picture or label, each of which must be laid out
    // inside the screen.
    void ExpectEverythingShownIsLaidOut() {
        const Rect screen = Screen();
        for (const auto& object : world.Objects()) {
            const bool drawn = object->GetComponent<Image>() || object->GetComponent<Text>();
            if (!drawn || !object->ActiveInHierarchy()) {
                continue;
            }
            const Rect area = Area(*object);
            EXPECT_GT(area.Width(), 0.0f) << object->name << " has no rectangle";
            EXPECT_GT(area.Height(), 0.0f) << object->name << " has no rectangle";
            EXPECT_TRUE(area.min.x >= screen.min.x - 1.0f && area.min.y >= screen.min.y - 1.0f &&
                        area.max.x <= screen.max.x + 1.0f && area.max.y <= screen.max.y + 1.0f)
                << object->name << " reaches off the screen";
        }
    }

    // The active label reading `words`, or null.
    const Text* Reading(std::string_view words) const {
        for (const auto& object : world.Objects()) {
            const Text* text = object->GetComponent<Text>();
            if (text && object->ActiveInHierarchy() && text->text == words) {
                return text;
            }
        }
        return nullptr;
    }

    // The controls the player can tap now.
    std::vector<const GameObject*> Controls() const {
        std::vector<const GameObject*> controls;
        for (const auto& object : world.Objects()) {
            if (const Button* button = object->GetComponent<Button>(); button && button->IsInteractable()) {
                controls.push_back(object.get());
            }
        }
        return controls;
    }

    void ExpectNoTwoControlsOverlap() {
        const std::vector<const GameObject*> controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Rect a = Area(*controls[i]), b = Area(*controls[j]);
                const bool apart =
                    a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << controls[i]->name << " overlaps " << controls[j]->name;
            }
        }
    }

    // The panel's controls read `labels`, in order, each inside the panel.
    void ExpectPanelControls(const GameObject& panel, std::initializer_list<std::string_view> labels) {
        const Rect outer = Area(panel);
        std::vector<std::string> read;
        for (const GameObject* control : Controls()) {
            if (&control->GetTransform().Parent()->GetGameObject() != &panel) {
                continue;
            }
            const Rect inner = Area(*control);
            EXPECT_TRUE(inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
                        inner.max.x <= outer.max.x && inner.max.y <= outer.max.y)
                << control->name << " sticks out of " << panel.name;
            const Text* label = control->GetComponent<Text>();
            read.push_back(label ? label->text : "");
        }
        EXPECT_EQ(read, std::vector<std::string>(labels.begin(), labels.end()));
    }
};

TEST_F(HudLayout, ANewPlayersLessonsReadTheirPromptsWhereTheScreenShowsThem) {
    SaveHeroLevel(0);
    Load(SceneNames::Game);
    ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
    ASSERT_NE(Reading(Say::WalkHelp), nullptr);
    ExpectEverythingShownIsLaidOut();
    // The walk hint's touch zones are the two halves of the screen.
    const Rect left = Area(*world.Find("WalkLeftZone"));
    const Rect right = Area(*world.Find("WalkRightZone"));
    EXPECT_FLOAT_EQ(left.max.x, runner.ScreenSize().x / 2.0f);
    EXPECT_FLOAT_EQ(right.min.x, runner.ScreenSize().x / 2.0f);
    EXPECT_FLOAT_EQ(left.Height(), runner.ScreenSize().y);

    const int finger = HoldRightHalf();
    ASSERT_TRUE(Play([&] { return hero->State == "walking"; }, 60));
    runner.FingerUp(finger);
    ASSERT_TRUE(Play([&] { return arena->AttackHelpIndicator->ActiveSelf(); }, 60 * 5));
    const Text* prompt = Reading(Say::AttackHelp);
    ASSERT_NE(prompt, nullptr);
    ExpectEverythingShownIsLaidOut();
    // The prompt sits above the hand that shows the swipe.
    EXPECT_GT(Area(prompt->GetGameObject()).min.y, Area(*world.Find("AttackHelpHand")).max.y);
    ExpectNoTwoControlsOverlap();
}

TEST_F(HudLayout, TheOfferAndThePausePanelReadTheirButtonsAndNoTwoControlsOverlap) {
    services.rewardedVideo->SetReady("rewardedVideo", true);
    SaveHeroLevel(1);
    Load(SceneNames::Game, 30);
    ExpectEverythingShownIsLaidOut();
    ExpectNoTwoControlsOverlap();

    arena->SendMessage("TogglePause");
    runner.RunFrames(1);
    ASSERT_TRUE(arena->PauseUI->ActiveSelf());
    ASSERT_NE(Reading(Say::Paused), nullptr);
    ExpectPanelControls(*world.Find("PausePanelBox"), {Say::Continue, Say::LeaveMatch});
    ExpectNoTwoControlsOverlap();
    arena->SendMessage("TogglePause");
    runner.RunFrames(1);

    tiger->AttackFrequency = 1.0f;  // a leap at every decision; the hero never dodges
    ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
    ASSERT_NE(Reading(Say::AdPrompt), nullptr);
    ExpectEverythingShownIsLaidOut();
    ExpectPanelControls(*world.Find("AdPromptBox"), {Say::AdPromptWatch, Say::AdPromptDecline});
    ExpectNoTwoControlsOverlap();
}

}  // namespace
}  // namespace kestrava::testing
