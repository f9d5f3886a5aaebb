#pragma once

#include "engine/BehaviourRegistry.h"

namespace kestrava {

// Registers the game's seven state behaviours and their configurable fields: MoveStateBehaviour,
// TurnStateBehaviour, PrepareAttackBehaviour, JumpAttackBehaviour, DeadState, StalemateState and
// CallbackStateBehaviour.
void RegisterGameBehaviours(BehaviourRegistry& registry);

// The registry the scenes load the fighters' graphs with, filled on first use.
const BehaviourRegistry& GameBehaviours();

}  // namespace kestrava
