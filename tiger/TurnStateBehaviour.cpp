/*
 * Passes the animator's entry to and exit from a state on to the Tiger as paired start and end
 * calls.
 */
#include "tiger/TurnStateBehaviour.h"

#include "engine/Animator.h"
#include "tiger/Tiger.h"

namespace kestrava {

void TurnStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // The lookup result is kept for later entries; a failed one is retried next time.
    if (!T) {
        T = animator.GetComponentInParent<Tiger>();
    }
    if (T) {
        T->TurnStart(TimeToTurn);
    }
}

void TurnStateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (T) {
        T->TurnEnd();
    }
}

}  // namespace kestrava
