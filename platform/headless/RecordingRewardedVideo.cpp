/*
 * Answers shows of rewarded videos from a table of ready placements. A ready show gets its result
 * at once or waits in a queue that Complete() empties from the front.
 */
#include "platform/headless/RecordingRewardedVideo.h"

namespace kestrava {

void RecordingRewardedVideo::Initialize(std::string_view gameId, bool testMode) {
    Record("Initialize(" + std::string(gameId) + (testMode ? ", test)" : ", live)"));
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
}

bool RecordingRewardedVideo::IsReady(std::string_view placement) {
    Record("IsReady(" + std::string(placement) + ")");
    // Looking up with find leaves an unknown placement out of the table, where operator[] would
    // add it.
    const auto it = ready_.find(placement);
    return it != ready_.end() && it->second;
}

void RecordingRewardedVideo::Show(std::string_view placement, VideoCallback onResult) {
    Record("Show(" + std::string(placement) + ")");
    const auto it = ready_.find(placement);
    if (it == ready_.end() || !it->second) {
        if (onResult) {
            onResult(VideoResult::Failed);
        }
        return;
    }
    if (hold_) {
        // A show without a callback is queued too, so it counts in Playing() and takes its own
        // Complete().
        playing_.push_back(std::move(onResult));
    } else if (onResult) {
        onResult(result_);
    }
}

bool RecordingRewardedVideo::Complete(VideoResult result) {
    if (playing_.empty()) {
        return false;
    }
    // Taken off the list first: the callback may show another video.
    VideoCallback onResult = std::move(playing_.front());
    playing_.pop_front();
    if (onResult) {
        onResult(result);
    }
    return true;
}

}  // namespace kestrava
