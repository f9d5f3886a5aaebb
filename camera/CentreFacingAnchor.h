#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class GameObject;

// A shot's anchor that stands beside a fighter as seen from the arena's centre: every frame it
// puts its object at `Offset` in a frame that sits at the fighter's feet and looks from there
// towards the centre, turned by `Heading` and tilted down by `Pitch`. It serves the shots taken
// while a fighter still faces elsewhere, such as the one at the end of the hero's roll, when the
// tiger is about to be placed across the centre from the hero.
class CentreFacingAnchor : public Component {
public:
    KESTRAVA_COMPONENT(CentreFacingAnchor)
    // Only the picture: a shot's anchor: only the camera takes its pose.
    bool OnlyFeedsThePicture() const override { return true; }

    GameObject* Fighter = nullptr;  // the fighter the anchor stands beside
    Vec3 Centre;                    // the arena's centre, world units
    Vec3 Offset;                    // x to the right of the look at the centre, y up, z towards it
    float Heading = 0.0f;           // degrees about the vertical from the look at the centre
    float Pitch = 0.0f;             // degrees down

    // Places the anchor for where the fighter stands now.
    void Update() override;

private:
    // The turn by Heading and Pitch, worked out again only when either changes: the anchors of
    // every shot are placed every frame, and the turn's sines were a tenth of a headless match.
    Quat turn_ = Quat::Identity();
    float turnHeading_ = 0.0f;
    float turnPitch_ = 0.0f;
    bool turnKnown_ = false;

    // What the last placement was worked out from, and the pose it gave; the next frame with the
    // same inputs and the pose untouched has nothing to do.
    struct Placement {
        Vec3 feet;
        Vec3 centre;
        Vec3 offset;
        float heading;
        float pitch;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> placed_;
    Vec3 placedPosition_;
    Quat placedRotation_;
};

}  // namespace kestrava
