#pragma once

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

class Tiger;

// On the tiger's crouch before a leap: PrepareAttack_Start on entry, PrepareAttack_End on exit.
class PrepareAttackBehaviour : public StateMachineBehaviour {
public:
    Tiger* T = nullptr;  // the first Tiger on the animator's object or above, found on first use

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
