#pragma once

#include "engine/Component.h"

namespace kestrava {

class Image;
class Transform;

// Fades a picture out and hides its object: each activation shows it at full opacity, and it is
// gone 1 / Speed seconds of game time later (0.5 s with the default).
class AlphaDegrade : public Component {
public:
    KESTRAVA_COMPONENT(AlphaDegrade)

    // The picture faded; the picture on the own object unless the scene names another.
    Image* I = nullptr;
    // The own object's transform.
    Transform* T = nullptr;
    // Opacity lost per second of game time.
    float Speed = 2.0f;

    // Takes the own object and, when the scene named none, the picture on it.
    void Awake() override;
    // Shows the picture at full opacity (alpha 1).
    void OnEnable() override;
    // Lowers the alpha by the frame's game time × Speed; at 0 or below, hides the object.
    void Update() override;
};

}  // namespace kestrava
