#pragma once

#include "engine/Component.h"

namespace kestrava {

class CanvasGroup;

// The full-screen hurt overlay: each time the camera director shows it, it starts opaque, fades
// out along a smoothstep over Timeout seconds of game time and then hides itself.
class HurtOverlay : public Component {
public:
    KESTRAVA_COMPONENT(HurtOverlay)

    // The group faded as one, found on the own object.
    CanvasGroup* group = nullptr;
    // Length of the fade, seconds of game time.
    float Timeout = 1.0f;
    // Elapsed fade time, seconds.
    float Timer = 0.0f;

    // Finds the group and starts the fade from opaque.
    void Start() override;
    // The same, every time the object is shown again.
    void OnEnable() override;
    // Advances the fade; hides the object on the first frame after Timeout (not at Timeout itself).
    void Update() override;

private:
    void Restart();
};

}  // namespace kestrava
