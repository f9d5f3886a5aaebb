#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Image;
class Transform;

// Slides a picture into its place from an offset over 1 s each time its object is activated
// (the tweens' exponential ease-out), fading it in alongside when asked. An activation while a
// slide still runs takes the object's current, offset position as its place.
class SlideIn : public Component {
public:
    KESTRAVA_COMPONENT(SlideIn)

    // The name of the fade's update operation.
    static constexpr std::string_view UpdateAlphaOperation = "UpdateAlpha";

    // Where the slide starts, relative to the place, in local units.
    Vec3 FromOffset;
    // Fade the picture in from alpha 0 to 1 during the slide.
    bool UseAlpha = false;
    // The own object's transform.
    Transform* T = nullptr;
    // The local position the slide ends on, taken at each activation.
    Vec3 OriginalPos;
    // The picture faded; the picture on the own object unless the scene names another.
    Image* I = nullptr;

    // Takes the own object and, when the scene named none, the picture on it.
    void Awake() override;
    // Takes the place, moves the object to the offset and starts the slide (and the fade).
    void OnEnable() override;
    // The fade's step: the picture's alpha becomes `v` (0..1).
    virtual void UpdateAlpha(float v);

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
