#pragma once

#include "engine/Component.h"

namespace kestrava {

class Transform;

// A shaft of light that turns about the vertical to face the camera rig of a match scene, so that
// the flat shaft is always seen broadside on.
//
// The rig is the object that carries the rig tween (TweenTransform): the camera director's
// `IdleCamera`. Without a rig in the scene the shaft stays as it is.
class LightShaft : public Component {
public:
    KESTRAVA_COMPONENT(LightShaft)

    // The own object's transform, taken at start.
    Transform* T = nullptr;

    // Takes the own object.
    void Start() override;
    // Sets the local rotation to the level look from the shaft towards the rig.
    void Update() override;

private:
    Transform* rig_ = nullptr;
};

}  // namespace kestrava
