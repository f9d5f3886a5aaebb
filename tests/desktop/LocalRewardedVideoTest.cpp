/*
 * Runs the rewarded-video provider on a headless world, where a show puts up a spot object that
 * counts down, can be skipped and reports its result through a callback. The fixture collects
 * those results in order, so the tests can tell a result given at once from one that needs frames
 * to run. Initialize with a game identifier has to come before a show can succeed. The tests then
 * cover the wait between shows, overlapping shows, scene loads and a spot destroyed early.
 */
#include "platform/desktop/LocalRewardedVideo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

constexpr std::string_view Placement = "rewardedVideo";

// The provider on a headless world: a 5 s spot, ready again 30 s after each show.
class LocalVideo : public testing::HeadlessWorld {
protected:
    LocalVideo() {
        // Gives the scene-load test somewhere to go.
        world.Scenes().Register("Menu", [](World& w) { w.CreateObject("MenuScreen"); });
    }

    // Shows a video and keeps what it ended with.
    void ShowOne() {
        video.Show(Placement, [this](VideoResult result) { results.push_back(result); });
    }
    // Null while no spot is up, so Countdown may only be called during a show.
    GameObject* Spot() const { return world.Find(LocalRewardedVideo::SpotObjectName); }
    std::string Countdown() const {
        return Spot()->GetTransform().Find("Countdown")->GetGameObject().GetComponent<Text>()->text;
    }

    LocalRewardedVideo video{&world, {5.0f, 30.0f}};
    std::vector<VideoResult> results;
};

TEST_F(LocalVideo, IsReadyOnlyOnceStartedWithAGameIdentifier) {
    EXPECT_FALSE(video.IsReady(Placement));
    ShowOne();
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Failed})
        << "a show that cannot happen fails at once";
    EXPECT_EQ(Spot(), nullptr);

    video.Initialize("", false);
    EXPECT_FALSE(video.IsReady(Placement));
    EXPECT_TRUE(Log::Contains("Rewarded video: no game identifier given"));

    video.Initialize("kestrava-desktop", false);
    EXPECT_EQ(video.GameId(), "kestrava-desktop");
    EXPECT_TRUE(video.IsReady(Placement));
}

TEST_F(LocalVideo, TheSpotCountsRealSecondsWhileTheGameIsFrozenAndEndsFinished) {
    video.Initialize("kestrava-desktop", false);
    // Scaled time now stands still, so the countdown can only move if it uses real time.
    world.Clock().timeScale = 0.0f;  // the arena pauses behind the offer
    ShowOne();
    ASSERT_NE(Spot(), nullptr);
    EXPECT_TRUE(video.Showing());
    EXPECT_FALSE(video.IsReady(Placement)) << "one spot at a time";

    runner.RunFrames(1);
    // Part seconds are rounded up: one frame in, slightly under 5 s remain and 5 is shown; after
    // another 2.5 s, slightly under 2.5 s remain and 3 is shown.
    EXPECT_EQ(Countdown(), "Your reward in 5 s");
    runner.RunSeconds(2.5);
    EXPECT_EQ(Countdown(), "Your reward in 3 s");
    EXPECT_TRUE(results.empty());

    runner.RunSeconds(2.5);
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Finished});
    runner.RunFrames(1);
    EXPECT_EQ(Spot(), nullptr) << "the spot takes itself away";
    EXPECT_FALSE(video.Showing());

    // Ready again 30 real seconds after the show.
    runner.RunSeconds(29.9);
    // The wait runs from the spot's end: almost 35 s have passed since it began, which would be
    // enough if the 30 s were counted from there.
    EXPECT_FALSE(video.IsReady(Placement));
    runner.RunSeconds(0.2);
    EXPECT_TRUE(video.IsReady(Placement));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(LocalVideo, ASecondShowWhileTheSpotIsUpFails) {
    video.Initialize("kestrava-desktop", false);
    ShowOne();
    ShowOne();
    // The refusal arrives at once, ahead of the first show's result, and doesn't disturb the spot
    // already playing.
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Failed});
    runner.RunSeconds(6.0);
    EXPECT_EQ(results, (std::vector<VideoResult>{VideoResult::Failed, VideoResult::Finished}));
}

TEST_F(LocalVideo, TappingTheSkipControlEndsTheSpotSkipped) {
    video.Initialize("kestrava-desktop", false);
    ShowOne();
    runner.RunFrames(1);
    const Rect skip =
        Spot()->GetTransform().Find("Skip")->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
    const Vec2 centre = (skip.min + skip.max) / 2.0f;
    // Press and release fall in separate frames, so the control sees a whole tap.
    const int finger = runner.FingerDown(centre);
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Skipped});
    // Runs past the 5 s at which the spot would have finished, to show that no second result
    // follows the skip.
    runner.RunSeconds(6.0);
    EXPECT_EQ(results.size(), 1u) << "reported once";
    EXPECT_EQ(Spot(), nullptr);
}

TEST_F(LocalVideo, TheSpotPlaysOnThroughASceneLoad) {
    video.Initialize("kestrava-desktop", false);
    ShowOne();
    runner.RunFrames(1);
    world.LoadSceneNow("Menu");
    ASSERT_NE(Spot(), nullptr);
    runner.RunSeconds(5.0);
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Finished});
}

TEST_F(LocalVideo, ASpotTakenAwayBeforeItsEndReportsNothingAndFreesTheProvider) {
    video.Initialize("kestrava-desktop", false);
    ShowOne();
    // Destroyed outside the provider's own ending, with no frame run afterwards: the provider must
    // already count as not showing.
    world.DestroyImmediate(*Spot());
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(video.Showing());
}

TEST(LocalRewardedVideo, WithoutAWorldToShowItInEveryShowFails) {
    LocalRewardedVideo video(nullptr, {});
    video.Initialize("kestrava-desktop", false);
    EXPECT_FALSE(video.IsReady(Placement));
    // Starts empty, so a callback that never ran would differ from one that reported Failed.
    std::optional<VideoResult> result;
    video.Show(Placement, [&](VideoResult r) { result = r; });
    EXPECT_EQ(result, VideoResult::Failed);
}

}  // namespace
}  // namespace kestrava
