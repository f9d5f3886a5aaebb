#include "camera/CentreFacingAnchor.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {

void CentreFacingAnchor::Update() {
    if (!Fighter) {
        return;
    }
    const Vec3 feet = Fighter->GetTransform().Position();
    Transform& t = GetTransform();
    // Most frames the fighter stands where it stood, nothing else has moved the anchor and no
    // field has changed: the anchor already has the pose it would be given again.
    const Placement now{feet, Centre, Offset, Heading, Pitch};
    if (placed_ && *placed_ == now && !t.Parent() && t.localPosition == placedPosition_ &&
        t.localRotation == placedRotation_) {
        return;
    }
    const Vec3 in{Centre.x - feet.x, 0.0f, Centre.z - feet.z};
    // A fighter on the centre itself looks the way it faces.
    const bool onCentre = !(Length(in) > 1e-4f);
    const Quat facing =
        onCentre ? Quat::LookRotation(Fighter->GetTransform().Forward()) : Quat::LookRotation(Normalize(in));
    if (!turnKnown_ || Heading != turnHeading_ || Pitch != turnPitch_) {
        turn_ = Quat::Euler(Pitch, Heading, 0.0f);
        turnKnown_ = true;
        turnHeading_ = Heading;
        turnPitch_ = Pitch;
    }
    t.SetPosition(feet + facing * Offset);
    t.SetRotation(facing * turn_);
    // On the centre the pose hangs on the way the fighter faces as well: no shortcut then.
    placed_.reset();
    if (!onCentre) {
        placed_ = now;
        placedPosition_ = t.localPosition;
        placedRotation_ = t.localRotation;
    }
}

}  // namespace kestrava
