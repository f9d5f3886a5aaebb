/*
 * Drives the services adapter in a world with almost nothing else in it, and checks the calls it
 * makes on a recording service, the lines it logs and the panels it opens. Loading scene "One"
 * provides the adapter, which signs in a tenth of a second later and, if that works, loads the
 * achievements. After that, messages sent to it by name become reports to the service or open the
 * leaderboard or achievements panel. One adapter lives on across scenes, and a later one gives way
 * to it. The last test checks the panels' date text without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/GameServicesObject.h"
#include "services/GPG.h"
#include "services/ServiceNames.h"
#include "services/ServicePanels.h"

namespace kestrava::testing {
namespace {

// Compares whole lines, so a call or log line counts only when it matches in full, arguments
// included.
int Count(const std::vector<std::string>& lines, std::string_view line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool Logged(std::string_view line) { return Count(Log::Lines(), line) > 0; }

// A world of two empty scenes; "One" makes the services object, as the match scenes do.
class ServicesAdapter : public HeadlessWorld {
protected:
    ServicesAdapter() {
        world.Scenes().Register("One", [](World& w) {
            World::BuildScope build(w);
            EnsureGameServicesObject(w);
        });
        // This scene makes no services object, so an adapter found here has come over from an
        // earlier scene.
        world.Scenes().Register("Two", [](World& w) { w.CreateObject("Nothing"); });
    }

    void Enter(const char* scene) {
        world.Scenes().LoadScene(scene);
        runner.RunFrames(12);  // past the 0.1 s before the sign-in
    }
    GameObject* Adapter() const { return world.Find(ServiceNames::GameServicesObject); }
    // Needs an adapter in the world, so a test calls Enter("One") first. One frame is run before
    // the caller looks at the result.
    void Send(std::string_view message, const MessageArg& arg = {}) {
        Adapter()->SendMessage(message, arg, SendMessageOptions::RequireReceiver);
        runner.RunFrames(1);
    }
};

TEST_F(ServicesAdapter, SignsInAfterATenthOfASecondAndLogsTheAchievementsItLoads) {
    services.gameServices->SetAchievements({{"CgkIkestrava_poster1", 100.0, true}, {"CgkIkestrava_knife"}});
    world.Scenes().LoadScene("One");
    // Four frames stay short of the 0.1 s; the eight further down make twelve, the number Enter
    // runs.
    runner.RunFrames(4);
    EXPECT_FALSE(Logged("GPG Login ===========>")) << "signed in before 0.1 s had passed";
    runner.RunFrames(8);
    EXPECT_EQ(services.gameServices->Calls(),
              (std::vector<std::string>{"Initialize(debugLog)", "SignIn()", "LoadAchievements()"}));
    const std::vector<std::string>& log = Log::Lines();
    // Gives the index of a line's first occurrence, or log.size() when it is absent. An absent
    // line on the left of EXPECT_LT therefore fails, since no index found is larger than that.
    const auto at = [&](std::string_view line) {
        return std::find(log.begin(), log.end(), line) - log.begin();
    };
    EXPECT_LT(at("GPG Login ===========>"), at("GPG Login status = True"));
    EXPECT_LT(at("GPG Login status = True"), at("GOT achievement => CgkIkestrava_poster1"));
    EXPECT_LT(at("GOT achievement => CgkIkestrava_poster1"), at("GOT achievement => CgkIkestrava_knife"));
}

TEST_F(ServicesAdapter, AFailedSignInLogsFalseAndLoadsNothing) {
    services.gameServices->SetSignInSucceeds(false);
    Enter("One");
    EXPECT_TRUE(Logged("GPG Login status = False"));
    // The list ends at SignIn(): after a failure there is no LoadAchievements().
    EXPECT_EQ(services.gameServices->Calls(), (std::vector<std::string>{"Initialize(debugLog)", "SignIn()"}));
    // Reports made while signed out are the client's business: they fail, and the log says so.
    Send(ServiceNames::UnlockAchievement, std::string("CgkIkestrava_knife"));
    EXPECT_TRUE(Logged("GPG Achievement status = False"));
}

TEST_F(ServicesAdapter, PassesUnlocksScoresAndRunsToTheService) {
    Enter("One");
    // Drops the sign-in's calls, so the list below holds the three reports and nothing else.
    services.gameServices->ClearCalls();
    Send(ServiceNames::UnlockAchievement, std::string("CgkIkestrava_spear"));
    Send(ServiceNames::PostScore, 6200);
    Send(ServiceNames::PostEndlessRun, 7);
    // An unlock reaches the service as progress of 100, a score goes to the adapter's own
    // leaderboard id, and a run passes just its count.
    EXPECT_EQ(
        services.gameServices->Calls(),
        (std::vector<std::string>{"ReportProgress(CgkIkestrava_spear, 100)",
                                  "ReportScore(CgkIkestrava_leaderboard, 6200)", "ReportEndlessRun(7)"}));
    EXPECT_TRUE(Logged("Submit Achievement ==================>"));
    EXPECT_TRUE(Logged("GPG Achievement status = True"));
    EXPECT_TRUE(services.gameServices->Achievements().at(0).unlocked);
}

TEST_F(ServicesAdapter, OnlyTheFirstLivesAcrossScenesAndSignsIn) {
    Enter("One");
    Enter("Two");
    ASSERT_NE(Adapter(), nullptr) << "the services object went with its scene";
    // Loading "One" again runs EnsureGameServicesObject while the first adapter is still alive,
    // and that must not lead to another sign-in.
    Enter("One");
    // A second one made by hand gives way to the first, and does nothing meanwhile.
    GameObject& second = world.CreateObject(std::string(ServiceNames::GameServicesObject));
    GPG& late = second.AddComponent<GPG>();
    // The second has given way as soon as it is added, before a frame has run, so the unlock on
    // the next line must not reach the service.
    EXPECT_TRUE(late.GaveWay());
    late.UnlockAchievement("CgkIkestrava_hero");
    // Twelve frames are enough for a sign-in, so a second adapter that still meant to sign in
    // would show in the calls.
    runner.RunFrames(12);
    const std::vector<std::string>& calls = services.gameServices->Calls();
    EXPECT_EQ(Count(calls, "SignIn()"), 1);
    EXPECT_EQ(Count(calls, "ReportProgress(CgkIkestrava_hero, 100)"), 0);
    int adapters = 0;
    // The second object was given the same name, so it would be counted here if it had stayed.
    for (const auto& object : world.Objects()) {
        adapters += object->name == ServiceNames::GameServicesObject ? 1 : 0;
    }
    EXPECT_EQ(adapters, 1);
}

TEST_F(ServicesAdapter, TheLeaderboardPanelListsTheScoresSwitchesTabsAndClosesWithEscape) {
    Enter("One");
    // The best score is neither the first nor the last posted, so a panel showing either of those
    // would fail the check for 3000.
    for (int score : {1000, 3000, 2000}) {
        Send(ServiceNames::PostScore, score);
    }
    Send(ServiceNames::PostEndlessRun, 4);
    Send(ServiceNames::ShowLeaderboardUI);
    GameObject* panel = world.Find("ServicePanel");
    ASSERT_NE(panel, nullptr);
    // The recording service keeps a board's best score only, marked as the player's.
    const GameObject* best = world.Find("LeaderboardScoresRow1Score");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetComponent<Text>()->text, "3000");
    EXPECT_NE(world.Find("LeaderboardScoresRow1Latest"), nullptr);
    // Rows of the endless tab cannot be found until ShowEndlessRuns switches to it.
    EXPECT_EQ(world.Find("LeaderboardEndlessRow1Score"), nullptr) << "the endless tab shows at first";
    panel->GetComponent<ServicePanel>()->ShowEndlessRuns();
    ASSERT_NE(world.Find("LeaderboardEndlessRow1Score"), nullptr);
    EXPECT_EQ(world.Find("LeaderboardEndlessRow1Score")->GetComponent<Text>()->text, "4 lockets");
    runner.PressKey(Key::Escape);
    runner.RunFrames(2);
    runner.ReleaseKey(Key::Escape);
    EXPECT_EQ(world.Find("ServicePanel"), nullptr);
}

TEST_F(ServicesAdapter, TheAchievementsPanelGivesUnlockedOnesADateAndLockedOnesTheirLevel) {
    Enter("One");
    Send(ServiceNames::UnlockAchievement, std::string("CgkIkestrava_knife"));
    Send(ServiceNames::ShowAchievementsUI);
    ASSERT_NE(world.Find("ServicePanel"), nullptr);
    // Row 1 is still locked and names its level; the knife that was just unlocked is in row 2.
    EXPECT_EQ(world.Find("AchievementsRow1Status")->GetComponent<Text>()->text, "Opens at level 1");
    // rfind with position 0 looks for a match at the very start only, so this tests the prefix.
    // The date after it is not compared.
    EXPECT_EQ(world.Find("AchievementsRow2Status")->GetComponent<Text>()->text.rfind("Unlocked ", 0), 0u);
    EXPECT_EQ(world.Find("AchievementsRow6Status")->GetComponent<Text>()->text, "Opens at level 6");
    // Its close button takes it away.
    ASSERT_TRUE(world.Find("AchievementsClose")->GetComponent<Button>()->Press());
    runner.RunFrames(1);
    EXPECT_EQ(world.Find("ServicePanel"), nullptr);
}

TEST(ServicePanels, DatesAreTheUtcDay) {
    EXPECT_EQ(ServicePanels::Date(0), "1970-01-01");
    // 1798156800 divided by 86400 is exactly 20812 days, so this is the first second of that day;
    // an earlier time zone would give the 24th.
    EXPECT_EQ(ServicePanels::Date(1798156800), "2026-12-25");
}

}  // namespace
}  // namespace kestrava::testing
