#pragma once

#include "engine/StateMachineBehaviour.h"

namespace kestrava {

class Tiger;

// On the tiger's turn states: the tiger turns to its TurnTargetRotation over `TimeToTurn` while
// the state plays, and circling waits until it is left.
class TurnStateBehaviour : public StateMachineBehaviour {
public:
    Tiger* T = nullptr;       // the first Tiger on the animator's object or above, found on entry
    float TimeToTurn = 0.2f;  // seconds the turn takes

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kestrava
