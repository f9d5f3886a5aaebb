#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace kestrava {

// The arena's adapter to the rewarded-video service, on the arena's own object in both match
// scenes. It starts the service with the scene's game identifier, answers whether a video is
// ready for the placement "rewardedVideo", and reports the end of a shown video to its own
// object: the success name when it was watched to the end, the error name when it was skipped or
// failed.
class RewardedAdManager : public Component {
public:
    KESTRAVA_COMPONENT(RewardedAdManager)

    // Internal: the operations called with the result ("OnAdSuccess", "OnAdError").
    std::string successCallback;
    std::string errorCallback;
    // The game's identifier at the video service; set by the scene.
    std::string GameId;

    // Starts the video service with GameId (test mode off).
    void Start() override;
    // Whether a video is ready for the placement "rewardedVideo".
    virtual bool IsReady();
    // Shows the video; `success` or `error` is sent to this object when it ends.
    virtual void Show(std::string success, std::string error);
    // Whether a video asked for by Show is still being shown (its result not yet come).
    bool IsShowing() const { return showing_; }

    void OnDestroy() override;

private:
    // Shared with the result callback of a video being shown, which may outlive this adapter (the
    // scene can go while a video plays): the callback reaches the adapter only while it is set.
    std::shared_ptr<RewardedAdManager*> self_ = std::make_shared<RewardedAdManager*>(this);
    bool showing_ = false;
};

}  // namespace kestrava
