/*
 * Plays the achievements screen through the runner and checks what reaches the game service, the
 * screen capture and the share sheet, read back from the calls these recorded. Each test writes
 * the save first and loads the scene after it, then waits on the screen's own state with a frame
 * limit. Taps are real finger presses at an element's place on the screen, so a control has to
 * exist before it is pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "achievements/AchievementItem.h"
#include "achievements/Achievements.h"
#include "common/MatchStory.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Sharing.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "services/ServiceNames.h"

// The achievements screen with the real services adapter: a won match's unlock and the saved
// score reach the game service, its button opens the service's achievements, and an unlocked
// achievement is shared with its picture.
namespace kestrava::testing {
namespace {

class AchievementsWithServices : public MatchStory {
protected:
    // A new hero (level 0, no experience) back from a won match, on the screen, signed in.
    void WinAndOpen() {
        Common::Init();
        Common::SetUserDataValue("test", SaveKeys::HeroLevel, 0);
        Common::SetUserDataValue("test", SaveKeys::HeroXP, 0);
        Common::SaveUserData();
        Common::UpdateLevelData(940, 9, 0, true);
        Common::ComingFromGame = true;
        world.Scenes().LoadScene(SceneNames::Achievements);
        runner.RunFrames(2);
        screen = world.FindComponent<Achievements>();
        ASSERT_NE(screen, nullptr);
    }
    // Presses the centre of the element's rectangle at the current screen size. The finger stays
    // down for one frame and two more run after its release, so the game sees press and release in
    // different frames. The fatal assertion needs the return type to stay void.
    void TapOn(std::string_view name) {
        GameObject* element = world.Find(name);
        ASSERT_NE(element, nullptr) << name << " is not on the screen";
        const int finger = runner.FingerDown(
            element->GetComponent<RectTransform>()->ScreenRect(runner.ScreenSize()).Center());
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(2);
    }
    // Matches the whole recorded call, arguments included, so an expected 1 fails on a repeated
    // call as well as on one with another progress or score.
    int Count(std::string_view call) const {
        const auto& calls = services.gameServices->Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    Achievements* screen = nullptr;
};

TEST_F(AchievementsWithServices, AWonLevelsUnlockAndTheSavedScoreReachTheService) {
    WinAndOpen();
    // The unlock has to be reported before the dialog is answered; the score is looked for only
    // once the screen is no longer busy.
    ASSERT_TRUE(runner.RunUntil([&] { return world.Find("DialogOkButton") != nullptr; }, 60 * 10));
    EXPECT_EQ(Count("ReportProgress(CgkIkestrava_poster1, 100)"), 1);
    TapOn("DialogOkButton");
    ASSERT_TRUE(runner.RunUntil([&] { return !screen->Busy; }, 60 * 10));
    EXPECT_EQ(Count("ReportScore(CgkIkestrava_leaderboard, 1000)"), 1);
    EXPECT_TRUE(LogInOrder({"GPG Login status = True", "Submit Achievement ==================>",
                            "GPG Achievement status = True"}));
    // The service's achievements button opens the game's own panel with the unlock on it.
    TapOn("GoogleAchievementButton");
    EXPECT_EQ(Count("ShowAchievements()"), 1);
    ASSERT_NE(world.Find("ServicePanel"), nullptr);
}

TEST_F(AchievementsWithServices, AnUnlockedAchievementIsSharedWithItsPictureAsAJpeg) {
    services.shareSheet->SetAppInstalled("com.whatsapp", true);
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, 2);
    Common::SetUserDataValue("test", SaveKeys::Poster1, 1);
    Common::SaveUserData();
    Common::ComingFromGame = false;
    world.Scenes().LoadScene(SceneNames::Achievements);
    runner.RunFrames(2);
    screen = world.FindComponent<Achievements>();
    // The null check sits inside the condition, so a screen that was not found ends as a failed
    // wait and is not dereferenced.
    ASSERT_TRUE(runner.RunUntil([&] { return screen && !screen->Busy; }, 60 * 5));
    const GameObject* box = screen->AchievementOrder.at(0);
    TapOn(box->name);
    ASSERT_TRUE(runner.RunUntil([&] { return screen->SelectedAchievement != nullptr; }, 60));
    runner.RunFrames(30);
    TapOn("SingleShareButton");
    runner.RunFrames(2);

    const AchievementItem& item = *screen->SelectedAchievement->GetComponent<AchievementItem>();
    const Picture* picture = world.Pictures().Find(item.ShareableTexture);
    ASSERT_NE(picture, nullptr);
    // The whole list is compared, so one encode at quality 90 must be the only recorded call. The
    // size comes from the picture itself, and new artwork of another size needs no change here.
    EXPECT_EQ(services.screenCapture->Calls(),
              (std::vector<std::string>{"EncodeJpeg(" + std::to_string(picture->width) + "x" +
                                        std::to_string(picture->height) + ", 90)"}));
    const std::string file = Sharing::SharedFilePath(world.GetServices());
    EXPECT_TRUE(Files::Exists(file));
    // One tap makes two requests: the full one naming no app, then the file alone for the
    // installed app. The count is asserted first because both are indexed below.
    ASSERT_EQ(services.shareSheet->Requests().size(), 2u);
    EXPECT_EQ(services.shareSheet->Requests()[0],
              (ShareRequest{
                  "Share Achievement", item.ShareMessage, std::string(Sharing::StoreLink()), {file}, ""}));
    EXPECT_EQ(services.shareSheet->Requests()[1], (ShareRequest{"", "", "", {file}, "com.whatsapp"}));
}

}  // namespace
}  // namespace kestrava::testing
