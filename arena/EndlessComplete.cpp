/*
 * Leaves for the endless match as soon as this component starts.
 */
#include "arena/EndlessComplete.h"

#include "engine/World.h"
#include "save/SceneNames.h"

namespace kestrava {

void EndlessComplete::Start() { GetWorld().Scenes().LoadScene(SceneNames::Endless); }

}  // namespace kestrava
