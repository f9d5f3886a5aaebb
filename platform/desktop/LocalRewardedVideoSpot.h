#pragma once

#include <string_view>

#include <functional>

#include "engine/Component.h"
#include "engine/services/RewardedVideo.h"

namespace kestrava {

class Text;

// The desktop's stand-in for a rewarded video on the screen: it counts down real seconds on its
// label (the time scale does not stop it), ends Finished at zero or Skipped on "Skip", reports
// once and takes its objects away.
class LocalRewardedVideoSpot : public Component {
public:
    KESTRAVA_COMPONENT(LocalRewardedVideoSpot)

    // Real seconds still to play.
    float remaining = 5.0f;
    // The countdown label ("Your reward in 5 s").
    Text* countdown = nullptr;
    // Hears how the spot ended, once.
    std::function<void(VideoResult)> onEnd;
    // Hears that the spot was taken away before it ended (no result then).
    std::function<void()> onGone;

    // Shows the seconds left.
    void Start() override;
    // Counts real time down; Finished at zero.
    void Update() override;
    // The player skipped the spot.
    void Skip();
    // The message the skip button sends.
    static constexpr std::string_view SkipMessage = "Skip";
    void OnDestroy() override;

    const MessageTable& Messages() const override;

private:
    void ShowRemaining();
    void End(VideoResult result);
    bool ended_ = false;
};

}  // namespace kestrava
