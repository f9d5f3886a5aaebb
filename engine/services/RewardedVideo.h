#pragma once

#include <functional>
#include <string_view>

namespace kestrava {

// How a rewarded video ended; only a finished one earns the reward.
enum class VideoResult {
    Finished,  // watched to the end
    Skipped,   // closed early by the player
    Failed,    // could not be shown
};

// "Finished", "Skipped", "Failed".
constexpr std::string_view VideoResultName(VideoResult result) {
    switch (result) {
        case VideoResult::Finished:
            return "Finished";
        case VideoResult::Skipped:
            return "Skipped";
        case VideoResult::Failed:
            return "Failed";
    }
    return "Unknown";
}

// Called once with the outcome, on the main thread; perhaps before Show returns.
using VideoCallback = std::function<void(VideoResult)>;

// The rewarded-video advertising service that can buy the hero a second chance.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Starts the service with the game's identifier at the service; test mode shows test videos.
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    // Whether a video is ready to show for the placement ("rewardedVideo").
    virtual bool IsReady(std::string_view placement) = 0;
    // Shows the placement's video; `onResult` hears how it ended (Failed when none is ready).
    virtual void Show(std::string_view placement, VideoCallback onResult) = 0;
};

// No video service: nothing is ever ready, and a show fails at once.
class NullRewardedVideo final : public RewardedVideo {
public:
    void Initialize(std::string_view, bool) override {}
    bool IsReady(std::string_view) override { return false; }
    void Show(std::string_view, VideoCallback onResult) override {
        if (onResult) {
            onResult(VideoResult::Failed);
        }
    }
};

}  // namespace kestrava
