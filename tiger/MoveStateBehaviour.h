#pragma once

#include <string>

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

class GameObject;

// On a fighter's animation state: on entry sends `StartCallback` with `TimeToMove` to the
// controller's object, on exit `ExitCallback` without argument (no receiver required either way).
class MoveStateBehaviour : public StateMachineBehaviour {
public:
    GameObject* T = nullptr;    // the controller's object: the animator's parent, found on entry
    float TimeToMove = 0.2f;    // seconds the move takes
    std::string StartCallback;  // operation called on entry with TimeToMove
    std::string ExitCallback;   // operation called on exit

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
