#include "tiger/MoveStateBehaviour.h"

#include "engine/Animator.h"
#include "tiger/ControllerLookup.h"

namespace kestrava {

void MoveStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!T) {
        T = ControllerObjectOf(animator);
    }
    // The names go out untested: an empty one reaches no operation and, with no receiver
    // required, does nothing.
    if (T) {
        T->SendMessage(StartCallback, TimeToMove, SendMessageOptions::DontRequireReceiver);
    }
}

void MoveStateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (T) {
        T->SendMessage(ExitCallback, {}, SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace kestrava
