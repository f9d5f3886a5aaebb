/*
 * Builds a scene of one object, whose Loading component does the work.
 */
#include "scenes/LoadingScene.h"

#include "engine/World.h"
#include "save/Loading.h"

namespace kestrava {

void BuildLoadingScene(World& world) { world.CreateObject("Loading").AddComponent<Loading>(); }

}  // namespace kestrava
