#pragma once

#include "engine/Component.h"

namespace kestrava {

class Transform;

// A shaft of light that turns about the vertical to face the camera rig of a match scene, so that
// the flat shaft is always seen broadside on.
//
// The rig is the camera director's `IdleCamera`; without a director (or a rig) in the scene the
// shaft stays as it is.
class LightShaft : public Component {
public:
    KESTRAVA_COMPONENT(LightShaft)

    // The own object's transform, taken at start.
    Transform* T = nullptr;

    // Takes the own object.
    void Start() override;
    // Sets the local rotation to the level look from the shaft towards the rig.
    void Update() override;
};

}  // namespace kestrava
