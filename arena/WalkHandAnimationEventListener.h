#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

class GameObject;

// On a tapping hand of the walk hint: the event at the end of the hand's animation
// ("AnimationComplete") becomes the configured message to the configured object, which for the
// walk hint is "RightHandAnimationComplete" or "LeftHandAnimationComplete" to the button.
class WalkHandAnimationEventListener : public Component {
public:
    KESTRAVA_COMPONENT(WalkHandAnimationEventListener)

    std::string Callback;                  // the message to send; empty sends nothing
    GameObject* CallbackTarget = nullptr;  // the object that receives it

    // The hand's animation has ended: sends Callback to CallbackTarget (receiver required).
    virtual void AnimationComplete();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
