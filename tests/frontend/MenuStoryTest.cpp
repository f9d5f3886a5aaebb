#include <gtest/gtest.h>

#include "FrontendStory.h"
#include "engine/AudioListener.h"
#include "engine/Files.h"
#include "engine/MusicManager.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendNames.h"
#include "frontend/Menu.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/sounds/GameSounds.h"
#include "scenes/sounds/SoundNames.h"

namespace kestrava::testing {
namespace {

using MenuStory = FrontendStory;

// Stands in for the online services' adapter: it counts the leaderboard's openings.
class LeaderboardProbe : public Component {
public:
    KESTRAVA_COMPONENT(LeaderboardProbe)
    int Shown = 0;
    void ShowLeaderboardUI() { ++Shown; }
    const MessageTable& Messages() const override {
        static const MessageTable table(
            Component::Messages(),
            {Receive<&LeaderboardProbe::ShowLeaderboardUI>(FrontendNames::ShowLeaderboardUI)});
        return table;
    }
};

TEST_F(MenuStory, ShowsTheVersionAndPlaysItsMusic) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    EXPECT_EQ(world.Find("Version")->GetComponent<Text>()->text, "v1.2.0.210712");
    const MusicManager* music = MusicManager::Find(world);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Music(), SoundNames::MenuMusic);
    EXPECT_TRUE(music->IsPlaying());
}

// Endless mode opens at a total score of 5000: one point less shows the hint that says so.
TEST_F(MenuStory, EndlessModeOpensAtATotalScoreOf5000) {
    for (const auto& [score, opens] : {std::pair{0, false}, {4999, false}, {5000, true}, {12000, true}}) {
        SCOPED_TRACE("total score " + std::to_string(score));
        SaveScore(score);
        Launch(SceneNames::Menu);
        runner.RunFrames(2);
        Tap("PlayButton");
        ASSERT_TRUE(Showing("PlayModePrompt"));
        EXPECT_FALSE(Showing("EndlessModeHint"));
        Tap("EndlessModeButton");
        EXPECT_EQ(Showing("EndlessModeHint"), !opens);
        EXPECT_EQ(world.Scenes().Pending().has_value() || Scene() == SceneNames::Loading, opens);
        if (opens) {
            ASSERT_TRUE(RunUntilScene(SceneNames::Endless, 2.0));
        }
    }
}

TEST_F(MenuStory, TheNormalMatchStartsThroughTheLoadingScreenAndSilencesTheMenusMusic) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("PlayButton");
    Tap("NormalModeButton");
    EXPECT_EQ(Scene(), SceneNames::Loading);
    EXPECT_TRUE(MusicManager::Find(world)->IsPlaying());  // on through the loading screen
    ASSERT_TRUE(RunUntilScene(SceneNames::Game, 2.0));
    runner.RunFrames(2);
    EXPECT_FALSE(MusicManager::Find(world)->IsPlaying());
    // Back in the menu its music plays again.
    world.LoadSceneNow(SceneNames::Menu);
    runner.RunFrames(2);
    EXPECT_TRUE(MusicManager::Find(world)->IsPlaying());
}

// Escape: with the mode prompt open it closes it; then it opens the exit prompt, then closes that.
TEST_F(MenuStory, EscapeClosesTheModePromptThenTogglesTheExitPrompt) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("PlayButton");
    ASSERT_TRUE(Showing("PlayModePrompt"));
    Press(Key::Escape);
    EXPECT_FALSE(Showing("PlayModePrompt"));
    EXPECT_FALSE(Showing("ExitPrompt"));
    Press(Key::Escape);
    EXPECT_TRUE(Showing("ExitPrompt"));
    Press(Key::Escape);
    EXPECT_FALSE(Showing("ExitPrompt"));
    EXPECT_FALSE(Showing("PlayModePrompt"));
    // The prompt's own buttons do the same, and its backdrop keeps taps off the menu beneath.
    Tap("QuitButton");
    ASSERT_TRUE(Showing("ExitPrompt"));
    TapAt({960.0f, 1040.0f});
    EXPECT_TRUE(Showing("ExitPrompt"));
    Tap("ExitNoButton");
    EXPECT_FALSE(Showing("ExitPrompt"));
    EXPECT_FALSE(services.application->QuitRequested());
}

// However the menu starts again (the scene loaded anew, or its start run a second time), it
// opens on its buttons, with no prompt left from before to stack under a new one.
TEST_F(MenuStory, ASecondStartOfTheMenuOpensWithNoPrompt) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("PlayButton");
    Tap("EndlessModeButton");
    ASSERT_TRUE(Showing("EndlessModeHint"));
    world.LoadSceneNow(SceneNames::Menu);
    runner.RunFrames(2);
    EXPECT_FALSE(Showing("PlayModePrompt"));
    EXPECT_FALSE(Showing("EndlessModeHint"));

    Tap("PlayButton");
    Press(Key::Escape);
    Press(Key::Escape);
    ASSERT_TRUE(Showing("ExitPrompt"));
    world.FindComponent<Menu>()->Start();
    EXPECT_FALSE(Showing("ExitPrompt"));
    Press(Key::Escape);
    EXPECT_TRUE(Showing("ExitPrompt"));
    EXPECT_FALSE(Showing("PlayModePrompt"));
}

TEST_F(MenuStory, TheExitPromptsYesEndsTheGameWithTheSaveIntact) {
    SaveScore(1234);
    const Files::ReadResult before = Files::ReadAll(Common::SaveFilePath(), 4096);
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Press(Key::Escape);
    Tap("ExitYesButton");
    EXPECT_TRUE(services.application->QuitRequested());
    const Files::ReadResult after = Files::ReadAll(Common::SaveFilePath(), 4096);
    ASSERT_TRUE(after.Ok());
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(Common::GetUserDataValue("Score"), 1234);
}

// The switch mutes the music and every sound at once, and a second press brings both back with
// the first picture.
TEST_F(MenuStory, TheSoundSwitchTwiceRestoresPictureAndSound) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    const Image& picture = *world.Find("SoundButton")->GetComponent<Image>();
    EXPECT_EQ(picture.picture, FrontendPictures::SoundOn);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 1.0f);
    Tap("SoundButton");
    EXPECT_TRUE(Common::SoundMuted);
    EXPECT_EQ(picture.picture, FrontendPictures::SoundOff);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 0.0f);
    EXPECT_TRUE(MusicManager::Find(world)->IsMuted());
    Tap("SoundButton");
    EXPECT_FALSE(Common::SoundMuted);
    EXPECT_EQ(picture.picture, FrontendPictures::SoundOn);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 1.0f);
    EXPECT_FALSE(MusicManager::Find(world)->IsMuted());
}

TEST_F(MenuStory, AMutedGameStaysMutedWhenTheMenuComesBack) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("SoundButton");
    world.LoadSceneNow(SceneNames::Menu);
    runner.RunFrames(2);
    EXPECT_EQ(world.Find("SoundButton")->GetComponent<Image>()->picture, FrontendPictures::SoundOff);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 0.0f);
    EXPECT_TRUE(MusicManager::Find(world)->IsMuted());
}

TEST_F(MenuStory, AchievementsAreBrowsedFromTheMenuThroughTheLoadingScreen) {
    Common::ComingFromGame = true;
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    Tap("AchievementsButton");
    EXPECT_FALSE(Common::ComingFromGame);
    EXPECT_EQ(Scene(), SceneNames::Loading);
    EXPECT_EQ(Common::GetNextSceneToLoad(), std::string(SceneNames::Achievements));
}

TEST_F(MenuStory, TheLeaderboardOpensOnlyWhereTheServicesAreAndTheLogoOpensTheStudiosPage) {
    Launch(SceneNames::Menu);
    runner.RunFrames(2);
    // The menu makes the services object; without it the button does nothing and says nothing.
    GameObject* made = world.Find(FrontendNames::GameServicesObject);
    ASSERT_NE(made, nullptr);
    world.Destroy(*made);
    runner.RunFrames(1);
    Log::Clear();
    Tap("LeaderboardButton");
    EXPECT_FALSE(Log::Contains("no receiver"));
    EXPECT_EQ(Scene(), SceneNames::Menu);
    GameObject& adapter = world.CreateObject(std::string(FrontendNames::GameServicesObject));
    auto& probe = adapter.AddComponent<LeaderboardProbe>();
    Tap("LeaderboardButton");
    EXPECT_EQ(probe.Shown, 1);

    Tap("LogoButton");
    ASSERT_EQ(services.browser->Calls().size(), 1u);
    EXPECT_EQ(services.browser->Calls()[0].rfind("OpenUrl(https://", 0), 0u);
}

}  // namespace
}  // namespace kestrava::testing
