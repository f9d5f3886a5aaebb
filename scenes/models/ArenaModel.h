#pragma once

#include "engine/Model.h"

namespace kestrava {

// The arena as the fighters' world: a sand floor with the circle the fighters walk marked on
// it, a stone ring wall with torches, tiered stands full of spectators, banners, hills and
// trees beyond; one model of one piece, in the arena object's space.
Model BuildArena();
// The sky dome, radius 1 about its centre, drawn round the camera as the arena's backdrop.
Model BuildSky();

}  // namespace kestrava
