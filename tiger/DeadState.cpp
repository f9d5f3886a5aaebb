/*
 * Passes the start and end of a death animation on to the fighter's controller as named messages,
 * with the names set from outside.
 */
#include "tiger/DeadState.h"

#include "engine/Animator.h"
#include "tiger/ControllerLookup.h"

namespace kestrava {

// Looked up on every call, never kept.
void DeadState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (StartCallback.empty()) {
        return;
    }
    // Without a parent object there is no receiver, and the message is dropped silently.
    if (GameObject* controller = ControllerObjectOf(animator)) {
        controller->SendMessage(StartCallback);
    }
}

void DeadState::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (ExitCallback.empty()) {
        return;
    }
    if (GameObject* controller = ControllerObjectOf(animator)) {
        controller->SendMessage(ExitCallback);
    }
}

}  // namespace kestrava
