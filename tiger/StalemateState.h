#pragma once

#include <string>

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

class GameObject;

// On a fighter's stalemate states: `OnStartCallback` with `MoveTime` on entry, `OnTimeCallback`
// once per entry when the state reaches `CallAtTime`, `OnExitCallback` on exit; each sent to the
// controller's object when not empty, no receiver required.
class StalemateState : public StateMachineBehaviour {
public:
    float MoveTime = 0.0f;          // seconds passed to OnStartCallback
    std::string OnStartCallback;    // operation called on entry with MoveTime
    std::string OnExitCallback;     // operation called on exit
    float CallAtTime = 0.5f;        // normalised time of the timed callback (1 = one play of the clip)
    std::string OnTimeCallback;     // operation called at CallAtTime
    GameObject* G = nullptr;        // the controller's object: the animator's parent, found on entry
    bool CalledOnTimeOnce = false;  // the timed callback has fired since the last entry

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
