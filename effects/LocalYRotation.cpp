/*
 * Spins its object in place about its own up axis, at Speed degrees per second.
 */
#include "effects/LocalYRotation.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {

void LocalYRotation::Awake() { T = &GetTransform(); }

void LocalYRotation::Update() { T->RotateAround(T->Position(), T->Up(), Speed * Clock().deltaTime); }

}  // namespace kestrava
