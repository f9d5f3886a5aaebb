#pragma once

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

class Tiger;

// On the tiger's leap: "JumpAttack_Start" on entry and "JumpAttack_End" on exit, sent to the
// tiger's object (receiver required).
class JumpAttackBehaviour : public StateMachineBehaviour {
public:
    Tiger* T = nullptr;  // the first Tiger on the animator's object or above, found on first use

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
