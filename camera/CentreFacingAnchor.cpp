#include "camera/CentreFacingAnchor.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {

void CentreFacingAnchor::Update() {
    if (!Fighter) {
        return;
    }
    const Vec3 feet = Fighter->GetTransform().Position();
    const Vec3 in{Centre.x - feet.x, 0.0f, Centre.z - feet.z};
    // A fighter on the centre itself looks the way it faces.
    const Quat facing = Length(in) > 1e-4f ? Quat::LookRotation(Normalize(in))
                                           : Quat::LookRotation(Fighter->GetTransform().Forward());
    if (!turnKnown_ || Heading != turnHeading_ || Pitch != turnPitch_) {
        turn_ = Quat::Euler(Pitch, Heading, 0.0f);
        turnKnown_ = true;
        turnHeading_ = Heading;
        turnPitch_ = Pitch;
    }
    Transform& t = GetTransform();
    t.SetPosition(feet + facing * Offset);
    t.SetRotation(facing * turn_);
}

}  // namespace kestrava
