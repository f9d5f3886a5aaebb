#pragma once

#include "engine/Component.h"

namespace kestrava {

class Transform;

// Spins its object about its own up axis, through its own position.
class LocalYRotation : public Component {
public:
    KESTRAVA_COMPONENT(LocalYRotation)

    // The own object's transform.
    Transform* T = nullptr;
    // Degrees per second of game time; positive turns clockwise seen from above the object.
    float Speed = 70.0f;

    // Takes the own object.
    void Awake() override;
    // Turns by Speed × the frame's game time.
    void Update() override;
};

}  // namespace kestrava
