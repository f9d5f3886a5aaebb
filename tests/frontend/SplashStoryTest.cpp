#include <gtest/gtest.h>

#include <algorithm>

#include "FrontendStory.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "frontend/IntroLogoShow.h"
#include "frontend/Splash.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"

namespace kestrava::testing {
namespace {

using SplashStory = FrontendStory;

long Count(const std::vector<std::string>& requests, std::string_view scene) {
    return std::count(requests.begin(), requests.end(), std::string(scene));
}

float LogoAlpha(const World& world, std::string_view name) {
    return world.FindIncludingInactive(name)->GetComponent<CanvasGroup>()->Alpha();
}

// The program's launch: the two logos in turn (1 s in, 2 s still, 1 s out each), the background's
// fade, and the menu through the loading screen, with the screen kept awake, the game drawn at
// 75 % and the save file made.
TEST_F(SplashStory, TheLogosShowOneAfterAnotherAndTheMenuFollows) {
    Launch();
    EXPECT_EQ(Scene(), FirstScene);
    runner.RunSeconds(0.5);
    EXPECT_EQ(services.application->Sleep(), SleepTimeout::Never);
    EXPECT_EQ(services.application->RenderingResolution(), (PixelSize{1440, 810}));
    EXPECT_TRUE(services.application->FullScreen());
    EXPECT_TRUE(Files::Exists(Common::SaveFilePath()));
    EXPECT_GT(LogoAlpha(world, "StudioLogo"), 0.0f);
    EXPECT_LT(LogoAlpha(world, "StudioLogo"), 1.0f);
    EXPECT_FLOAT_EQ(LogoAlpha(world, "GameLogo"), 0.0f);
    runner.RunSeconds(2.0);  // 2.5 s: the first logo stands still
    EXPECT_FLOAT_EQ(LogoAlpha(world, "StudioLogo"), 1.0f);
    runner.RunSeconds(2.0);  // 4.5 s: the first is gone, the second fades in
    EXPECT_FLOAT_EQ(LogoAlpha(world, "StudioLogo"), 0.0f);
    EXPECT_GT(LogoAlpha(world, "GameLogo"), 0.0f);
    runner.RunSeconds(2.0);  // 6.5 s
    EXPECT_FLOAT_EQ(LogoAlpha(world, "GameLogo"), 1.0f);
    EXPECT_TRUE(world.Scenes().Requests().empty());

    // 8 s of logos, the fade's 1 s, the loading screen's 1 s.
    const double start = world.Clock().time;
    ASSERT_TRUE(RunUntilScene(SceneNames::Loading, 3.0));
    EXPECT_NEAR(world.Clock().time, 9.0, 0.05);
    ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 2.0));
    EXPECT_NEAR(world.Clock().time - start, 3.5, 0.05);
    EXPECT_EQ(world.Scenes().Requests(),
              (std::vector<std::string>{std::string(SceneNames::Loading), std::string(SceneNames::Menu)}));
}

// Holding the pointer asks for the menu every frame, and the fade asks again a second later;
// the menu is asked for once, and the game goes there at once.
TEST_F(SplashStory, HoldingAFingerOrAKeySkipsToTheMenuOnce) {
    for (bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "a finger held" : "a key held");
        Common::Reset();
        Common::Attach(world);
        const std::size_t before = world.Scenes().Requests().size();
        Launch();
        runner.RunSeconds(1.0);
        int held = -1;
        if (finger) {
            held = runner.FingerDown({900.0f, 500.0f});
        } else {
            runner.PressKey(Key::Down);
        }
        runner.RunFrames(30);
        const std::vector<std::string> requests(world.Scenes().Requests().begin() + static_cast<long>(before),
                                                world.Scenes().Requests().end());
        EXPECT_EQ(Count(requests, SceneNames::Loading), 1);
        EXPECT_EQ(Scene(), SceneNames::Loading);
        ASSERT_TRUE(RunUntilScene(SceneNames::Menu, 1.5));
        // The held finger opens nothing on the menu: a tap needs the finger to go down there.
        runner.RunFrames(10);
        EXPECT_FALSE(Showing("PlayModePrompt"));
        if (finger) {
            runner.FingerUp(held);
        } else {
            runner.ReleaseKey(Key::Down);
        }
        runner.RunFrames(2);
    }
}

// Without logos the splash's background fades at once and the menu follows a second later.
TEST_F(SplashStory, WithNoLogosTheBackgroundFadesAtOnce) {
    Launch();
    world.FindComponent<IntroLogoShow>()->Logos.clear();
    runner.RunFrames(1);
    EXPECT_EQ(world.FindComponent<IntroLogoShow>()->Index, 0);
    ASSERT_TRUE(RunUntilScene(SceneNames::Loading, 1.2));
    EXPECT_NEAR(world.Clock().time, 1.0, 0.05);
}

}  // namespace
}  // namespace kestrava::testing
