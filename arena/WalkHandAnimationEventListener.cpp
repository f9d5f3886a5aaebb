/*
 * Passes an animation event on as a message whose name and receiver are set as data, so the hand
 * need not know who reacts.
 */
#include "arena/WalkHandAnimationEventListener.h"

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"

namespace kestrava {

void WalkHandAnimationEventListener::AnimationComplete() {
    // Returns before the target is touched, so it may be null here.
    if (Callback.empty()) {
        return;
    }
    CallbackTarget->SendMessage(Callback, {}, SendMessageOptions::RequireReceiver);
}

const MessageTable& WalkHandAnimationEventListener::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&WalkHandAnimationEventListener::AnimationComplete>(ArenaNames::AnimationComplete),
        });
    return table;
}

}  // namespace kestrava
