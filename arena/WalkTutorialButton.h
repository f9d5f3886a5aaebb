#pragma once

#include "engine/Component.h"

namespace kestrava {

class GameObject;
class Image;

// The walk hint: the right and the left touch zone light up in turn, each with a tapping hand,
// for as long as the hint is on. Each hand's animation ends with an event that its
// WalkHandAnimationEventListener turns into "RightHandAnimationComplete" or
// "LeftHandAnimationComplete" on this object.
class WalkTutorialButton : public Component {
public:
    KESTRAVA_COMPONENT(WalkTutorialButton)

    Image* LeftSquare = nullptr;     // the left touch zone
    Image* RightSquare = nullptr;    // the right touch zone
    GameObject* LeftHand = nullptr;  // tapping-hand pictures, each with its animation
    GameObject* RightHand = nullptr;

    // Starts over from the right: both zones clear, both hands off.
    void OnEnable() override;
    // The right hand taps and the right zone lights up to 0.1 over 0.5 s.
    virtual void AnimateRight();
    virtual void AnimateLeft();
    // The right zone's opacity.
    virtual void UpdateRight(float v);
    virtual void UpdateLeft(float v);
    // The right hand's animation ended: its zone fades out over 0.1 s and the left side takes over.
    virtual void RightHandAnimationComplete();
    // The mirror image: the right side takes over.
    virtual void LeftHandAnimationComplete();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
