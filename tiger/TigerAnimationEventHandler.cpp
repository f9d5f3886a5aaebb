/*
 * Caches the tiger controller found up the hierarchy.
 */
#include "tiger/TigerAnimationEventHandler.h"

#include "tiger/Tiger.h"

namespace kestrava {

// `T` stays null until this runs.
void TigerAnimationEventHandler::Start() { T = GetComponentInParent<Tiger>(); }

}  // namespace kestrava
