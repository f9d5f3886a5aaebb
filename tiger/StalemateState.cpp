/*
 * Turns an animation state's entry, progress and exit into up to three messages whose names come
 * from its fields. Entry has to come first, since it alone looks up G; without G nothing is sent.
 */
#include "tiger/StalemateState.h"

#include "engine/Animator.h"
#include "tiger/ControllerLookup.h"

namespace kestrava {

void StalemateState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!G) {
        G = ControllerObjectOf(animator);
    }
    if (G && !OnStartCallback.empty()) {
        G->SendMessage(OnStartCallback, MoveTime, SendMessageOptions::DontRequireReceiver);
    }
    CalledOnTimeOnce = false;
}

// Fires at most once per entry; the next entry re-arms it.
void StalemateState::OnStateUpdate(Animator&, const AnimatorStateInfo& stateInfo, int) {
    // With CallAtTime at 0.5, a frame at 0.48 returns here and the next one at 0.52 goes on to
    // fire.
    if (CalledOnTimeOnce || stateInfo.normalizedTime < CallAtTime) {
        return;
    }
    CalledOnTimeOnce = true;
    if (G && !OnTimeCallback.empty()) {
        G->SendMessage(OnTimeCallback, {}, SendMessageOptions::DontRequireReceiver);
    }
}

void StalemateState::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (G && !OnExitCallback.empty()) {
        G->SendMessage(OnExitCallback, {}, SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace kestrava
