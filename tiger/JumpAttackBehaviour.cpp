#include "tiger/JumpAttackBehaviour.h"

#include "engine/Animator.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

namespace kestrava {

// The leap's two halves are routines of the tiger, so they go as messages: the tiger then owns them.
void JumpAttackBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!T) {
        T = animator.GetComponentInParent<Tiger>();
    }
    if (T) {
        T->GetGameObject().SendMessage(TigerNames::JumpAttack_Start);
    }
}

void JumpAttackBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (!T) {
        T = animator.GetComponentInParent<Tiger>();
    }
    if (T) {
        T->GetGameObject().SendMessage(TigerNames::JumpAttack_End);
    }
}

}  // namespace kestrava
