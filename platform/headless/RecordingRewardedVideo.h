#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/services/RewardedVideo.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// A rewarded-video service for tests. Placements are ready as the test sets them; a show of a
// ready placement ends with the scripted result, at once or, while results are held, when the
// test calls Complete() (the video "plays" until then). A placement that is not ready fails at
// once. Call lines: Initialize(1234567, live), IsReady(rewardedVideo), Show(rewardedVideo).
class RecordingRewardedVideo final : public RewardedVideo, public CallRecorder {
public:
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, VideoCallback onResult) override;

    // Makes a placement ready (or not); none is ready until set.
    void SetReady(const std::string& placement, bool ready) { ready_[placement] = ready; }
    // The result a show ends with: Finished unless set.
    void SetResult(VideoResult result) { result_ = result; }
    // While held, shows keep playing until Complete(); off by default (results come at once).
    void HoldResults(bool hold) { hold_ = hold; }

    // Ends the oldest video still playing with the scripted result; whether one was playing.
    bool Complete() { return Complete(result_); }
    // Ends the oldest video still playing with `result`; whether one was playing.
    bool Complete(VideoResult result);
    // Videos still playing.
    std::size_t Playing() const { return playing_.size(); }

    bool Initialized() const { return initialized_; }
    const std::string& GameId() const { return gameId_; }
    bool TestMode() const { return testMode_; }

private:
    std::map<std::string, bool, std::less<>> ready_;
    VideoResult result_ = VideoResult::Finished;
    bool hold_ = false;
    std::deque<VideoCallback> playing_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
};

}  // namespace kestrava
