#pragma once

#include "engine/Component.h"

namespace kestrava {

class Transform;

// Grows its object from nothing to its full size over 1 s (the tweens' exponential ease-out)
// each time it is activated.
class ScaleIn : public Component {
public:
    KESTRAVA_COMPONENT(ScaleIn)

    // The own object's transform.
    Transform* T = nullptr;

    // Takes the own object.
    void Awake() override;
    // Sets the local scale to (0, 0, 0) and starts a scale tween to (1, 1, 1) over 1 s.
    void OnEnable() override;
};

}  // namespace kestrava
