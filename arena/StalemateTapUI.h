#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace kestrava {

class Image;
class Transform;

// The tap contest's panel: a tap icon and the meter's percentage picture. Each time it comes on it
// looks fresh; on "Disappear" the picture fades within a third of a second while the icon grows to
// double size and fades over the tween's second, then the panel hides itself.
class StalemateTapUI : public Component {
public:
    KESTRAVA_COMPONENT(StalemateTapUI)

    Image* Icon = nullptr;    // the tap icon
    Image* Perc = nullptr;    // the meter's percentage picture
    Transform* IT = nullptr;  // internal: the icon's transform
    Color OldColor;           // internal: Perc's colour as the scene set it

    // Remembers the icon's transform and the picture's colour.
    void Awake() override;
    // Resets the look: picture on in its own colour, icon opaque at its normal size.
    void OnEnable() override;
    // Fades the panel out over 1 s of game time and hides it.
    virtual void Disappear();
    // One step of the fade, v from 0 to 1.
    virtual void UpdateDisappear(float v);
    // The fade is over: the panel hides.
    virtual void Disappeared();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
