#pragma once

#include <string>

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

// On a fighter's death states: sends `StartCallback` on entry and `ExitCallback` on exit, each
// without argument to the animator's parent object (receiver required), when it is not empty.
class DeadState : public StateMachineBehaviour {
public:
    std::string StartCallback;  // operation called on entry
    std::string ExitCallback;   // operation called on exit

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
