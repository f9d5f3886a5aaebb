#include "camera/CentreFacingAnchor.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {
namespace {

// The look along `in` (level, towards the centre), kept for the last direction asked: the anchors
// beside one fighter ask for the same one in each frame it moves. The same bits give the same look.
Quat LookAlong(Vec3 in) {
    thread_local Vec3 lastIn;
    thread_local Quat lastLook;
    thread_local bool known = false;
    if (!known || std::memcmp(&in, &lastIn, sizeof in) != 0) {
        lastLook = Quat::LookRotation(Normalize(in));
        lastIn = in;
        known = true;
    }
    return lastLook;
}

}  // namespace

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
    const Quat facing = onCentre ? Quat::LookRotation(Fighter->GetTransform().Forward()) : LookAlong(in);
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
