#pragma once

#include "engine/Component.h"

namespace kestrava {

class Image;

// Fades a picture in over 1 s of game time each time its object is activated.
class AlphaAppearText : public Component {
public:
    KESTRAVA_COMPONENT(AlphaAppearText)

    // The picture faded, found on the own object when created.
    Image* T = nullptr;

    // Finds the picture.
    void Awake() override;
    // Makes the picture invisible (alpha 0).
    void OnEnable() override;
    // Adds the frame's game time to the alpha until it reaches 1 (the last step may pass 1).
    void Update() override;
};

}  // namespace kestrava
