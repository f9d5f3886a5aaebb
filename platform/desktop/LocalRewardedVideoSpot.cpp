/*
 * Counts the spot down in real time and reports how it ended. Update, on reaching zero, and Skip
 * both finish through End, while OnDestroy handles removal from outside. They share ended_, so
 * whichever comes first silences the others.
 */
#include "platform/desktop/LocalRewardedVideoSpot.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace kestrava {

void LocalRewardedVideoSpot::Start() { ShowRemaining(); }

void LocalRewardedVideoSpot::Update() {
    if (ended_) {
        return;
    }
    // Real time: the game behind the spot stands still at time scale 0.
    remaining -= Clock().unscaledDeltaTime;
    if (remaining <= 0.0f) {
        remaining = 0.0f;
        ShowRemaining();
        End(VideoResult::Finished);
        return;
    }
    ShowRemaining();
}

void LocalRewardedVideoSpot::Skip() { End(VideoResult::Skipped); }

void LocalRewardedVideoSpot::OnDestroy() {
    if (!ended_ && onGone) {
        ended_ = true;
        onGone();
    }
}

void LocalRewardedVideoSpot::ShowRemaining() {
    if (countdown) {
        // Rounds up: 4.2 seconds left reads "5 s", and 0 appears only once Update has clamped the
        // time to zero.
        countdown->text = "Your reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
    }
}

void LocalRewardedVideoSpot::End(VideoResult result) {
    if (ended_) {
        return;
    }
    // Set before Destroy, so that OnDestroy, when it runs for this object, does not also call
    // onGone.
    ended_ = true;
    GetWorld().Destroy(GetGameObject());
    // Taken first: the listener may show the next video at once.
    std::function<void(VideoResult)> listener = std::move(onEnd);
    onEnd = nullptr;
    if (listener) {
        listener(result);
    }
}

const MessageTable& LocalRewardedVideoSpot::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&LocalRewardedVideoSpot::Skip>(SkipMessage),
                                    });
    return table;
}

}  // namespace kestrava
