/*
 * Runs the ad adapter against a video service that records its calls, and listens for the outcome
 * on the same object. A test makes the video ready, calls Show with two message names and then
 * ends the video with a chosen result. The adapter turns that result into one of the two messages,
 * which the listener notes down. One frame runs before anything is shown, as the service is
 * expected to be started by then.
 */
#include "arena/RewardedAdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

// Hears the adapter's result on the adapter's object, as the arena does.
class ResultListener : public Component {
public:
    KESTRAVA_COMPONENT(ResultListener)
    std::vector<std::string> heard;
    void Won() { heard.push_back("Won"); }
    void Lost() { heard.push_back("Lost"); }
    // The table is built once, on first use, and extends the base class's table so inherited
    // messages still arrive.
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {
                                                                   Receive<&ResultListener::Won>("Won"),
                                                                   Receive<&ResultListener::Lost>("Lost"),
                                                               });
        return table;
    }
};

class AdAdapter : public testing::HeadlessWorld {
protected:
    AdAdapter() {
        World::BuildScope scope(world);
        ads.GameId = "4711";
    }

    GameObject& arenaObject = world.CreateObject("Arena");
    RewardedAdManager& ads = arenaObject.AddComponent<RewardedAdManager>();
    ResultListener& listener = arenaObject.AddComponent<ResultListener>();
    RecordingRewardedVideo& video = *services.rewardedVideo;
};

TEST_F(AdAdapter, StartsTheServiceWithTheScenesGameIdentifierAndAsksForItsOnePlacement) {
    runner.RunFrames(1);
    EXPECT_TRUE(video.Initialized());
    EXPECT_EQ(video.GameId(), "4711");
    EXPECT_FALSE(video.TestMode());
    EXPECT_FALSE(ads.IsReady());
    video.SetReady("rewardedVideo", true);
    EXPECT_TRUE(ads.IsReady());
    // Two readiness questions for two IsReady calls: the adapter asks the service each time and
    // keeps no answer of its own.
    EXPECT_EQ(video.Calls(), (std::vector<std::string>{"Initialize(4711, live)", "IsReady(rewardedVideo)",
                                                       "IsReady(rewardedVideo)"}));
}

struct ResultCase {
    VideoResult result;
    const char* heard;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << VideoResultName(c.result); }

class AdAdapterResult : public AdAdapter, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdAdapterResult, OnlyAVideoWatchedToTheEndCallsTheSuccessOperation) {
    runner.RunFrames(1);
    video.SetReady("rewardedVideo", true);
    // Holding the result back opens a gap between Show and the end, in which silence can be
    // checked.
    video.HoldResults(true);
    ads.Show("Won", "Lost");
    EXPECT_EQ(ads.successCallback, "Won");
    EXPECT_EQ(ads.errorCallback, "Lost");
    EXPECT_TRUE(listener.heard.empty()) << "nothing until the video ends";
    video.Complete(GetParam().result);
    // Comparing the whole list also catches a second message or both being sent.
    EXPECT_EQ(listener.heard, std::vector<std::string>{GetParam().heard});
}

INSTANTIATE_TEST_SUITE_P(Arena, AdAdapterResult,
                         ::testing::Values(ResultCase{VideoResult::Finished, "Won"},
                                           ResultCase{VideoResult::Skipped, "Lost"},
                                           ResultCase{VideoResult::Failed, "Lost"}),
                         [](const ::testing::TestParamInfo<ResultCase>& param) {
                             return std::string(VideoResultName(param.param.result));
                         });

TEST_F(AdAdapter, AVideoThatIsNotReadyFailsAtOnce) {
    runner.RunFrames(1);
    // Readiness was not set, so the error message has to arrive inside Show, with no frame in
    // between.
    ads.Show("Won", "Lost");
    EXPECT_EQ(listener.heard, std::vector<std::string>{"Lost"});
}

TEST_F(AdAdapter, AVideoThatEndsAfterTheSceneWentReachesNobody) {
    runner.RunFrames(1);
    video.SetReady("rewardedVideo", true);
    video.HoldResults(true);
    ads.Show("Won", "Lost");
    // The adapter and listener go with the object, so neither reference may be used from here on.
    world.DestroyImmediate(arenaObject);
    EXPECT_TRUE(video.Complete(VideoResult::Finished));
    EXPECT_EQ(world.FindIncludingInactive("Arena"), nullptr);
}

}  // namespace
}  // namespace kestrava
