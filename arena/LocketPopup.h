#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Transform;

// The locket won by a wound to the tiger in endless mode: each time it is switched on it pops up
// where the scene placed it (0.5 s), then flies into the HUD's locket icon while shrinking to half
// size (0.5 s), and switches itself off, ready for the next wound.
class LocketPopup : public Component {
public:
    KESTRAVA_COMPONENT(LocketPopup)

    Transform* LocketUITransform = nullptr;  // the HUD's locket icon: where the locket flies
    Transform* T = nullptr;                  // internal: the popup's own transform
    Vec3 op;                                 // internal: the popup's position as placed

    // Remembers its own transform and where it was placed.
    void Awake() override;
    // Starts a flight from the placed position at size 0.
    void OnEnable() override;
    // Grows to full size with a small overshoot.
    virtual void ScaleUp();
    // Starts the flight into the icon.
    virtual void ScaleDone();
    // One step of the flight, v from 0 to 1.
    virtual void UpdateMoveAndScale(float v);
    // The locket has arrived: it switches itself off.
    virtual void MoveDone();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
