/*
 * Turns entry to and exit from an animation state into direct calls on the Tiger above the
 * animator, looked up by whichever comes first; without one, both do nothing.
 */
#include "tiger/PrepareAttackBehaviour.h"

#include "engine/Animator.h"
#include "tiger/Tiger.h"

namespace kestrava {

void PrepareAttackBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!T) {
        T = animator.GetComponentInParent<Tiger>();
    }
    if (T) {
        T->PrepareAttack_Start();
    }
}

void PrepareAttackBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (!T) {
        T = animator.GetComponentInParent<Tiger>();
    }
    if (T) {
        T->PrepareAttack_End();
    }
}

}  // namespace kestrava
