/*
 * Taps the menu's share and leaderboard buttons and checks the request that reaches the share
 * sheet, the score shown in the panel, and which layer Escape closes. OpenMenu has to come first,
 * because it loads the menu and runs enough frames for the services object to sign in. A score is
 * then posted by message, so that the leaderboard has a row to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Sharing.h"
#include "save/SceneNames.h"
#include "services/ServiceNames.h"

// The menu's share and leaderboard buttons, tapped as a player taps them.
namespace kestrava::testing {
namespace {

class MenuServices : public MatchStory {
protected:
    void OpenMenu() {
        world.Scenes().LoadScene(SceneNames::Menu);
        runner.RunFrames(12);  // signed in after 0.1 s
    }
    // Touches the middle of the element for one frame and runs two more after the release. When
    // the element is missing, the failed ASSERT ends this helper and the test carries on.
    void TapOn(std::string_view name) {
        GameObject* element = world.Find(name);
        ASSERT_NE(element, nullptr) << name << " is not on the screen";
        const int finger = runner.FingerDown(
            element->GetComponent<RectTransform>()->ScreenRect(runner.ScreenSize()).Center());
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(2);
    }
};

TEST_F(MenuServices, TheShareButtonSharesTheGameAndTheLeaderboardButtonOpensThePanel) {
    OpenMenu();
    TapOn("ShareButton");
    ASSERT_EQ(services.shareSheet->Requests().size(), 1u);
    // The empty list and the empty last field mean no picture and no particular app: this is a
    // plain request to the general sheet.
    EXPECT_EQ(
        services.shareSheet->Requests()[0],
        (ShareRequest{
            "Play Kestrava game", "Play Kestrava Official game", std::string(Sharing::StoreLink()), {}, ""}));
    EXPECT_TRUE(LogInOrder({"Share result: Shared, selected app: "}));

    world.Find(ServiceNames::GameServicesObject)->SendMessage(ServiceNames::PostScore, 3100);
    TapOn("LeaderboardButton");
    ASSERT_NE(world.Find("ServicePanel"), nullptr);
    EXPECT_EQ(world.Find("LeaderboardScoresRow1Score")->GetComponent<Text>()->text, "3100");
    TapOn("LeaderboardClose");
    EXPECT_EQ(world.Find("ServicePanel"), nullptr);
    // Escape closes the panel, and only the panel: no exit prompt comes with it.
    TapOn("LeaderboardButton");
    // The key is down for one frame and up for another, so a prompt opened by either would exist
    // when the checks run.
    runner.PressKey(Key::Escape);
    runner.RunFrames(1);
    runner.ReleaseKey(Key::Escape);
    runner.RunFrames(1);
    EXPECT_EQ(world.Find("ServicePanel"), nullptr);
    EXPECT_EQ(world.Find("ExitPrompt"), nullptr) << "the back key reached the menu under the panel";
    EXPECT_EQ(world.Scenes().ActiveScene(), SceneNames::Menu);
    EXPECT_TRUE(FaultLines().empty());
}

}  // namespace
}  // namespace kestrava::testing
