#pragma once

#include "engine/Model.h"

namespace kestrava {

// The arena as the fighters' world: a sand floor with the circle the fighters walk marked on
// it, a stone ring wall with torches, tiered stands full of spectators, banners, and hills
// beyond; one model of one piece, in the arena object's space.
Model BuildArena();

// The sky dome, radius 1 about its centre, drawn round the camera as the arena's backdrop.
Model BuildSky();

// Where the arena's cameras may stand: over the sand, within ArenaCameraReach of its centre, and
// no higher than ArenaCameraCeiling. The arena and the sky leave out what the outer wall hides
// from there; a camera beyond would see the gaps.
inline constexpr float ArenaCameraReach = 6.9f;
inline constexpr float ArenaCameraCeiling = 3.5f;

}  // namespace kestrava
