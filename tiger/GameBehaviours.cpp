/*
 * Ties the names by which an animator graph refers to its state behaviours to the classes behind
 * them, along with the settings a graph may fill in. RegisterGameBehaviours adds the entries to a
 * registry the caller owns, while GameBehaviours fills one for the whole program on first use and
 * hands it out read-only.
 */
#include "tiger/GameBehaviours.h"

#include "tiger/CallbackStateBehaviour.h"
#include "tiger/DeadState.h"
#include "tiger/JumpAttackBehaviour.h"
#include "tiger/MoveStateBehaviour.h"
#include "tiger/PrepareAttackBehaviour.h"
#include "tiger/StalemateState.h"
#include "tiger/TurnStateBehaviour.h"

namespace kestrava {

// Only the settings a graph may give are fields here; the cached controller handles and the
// "called once" flags are the behaviours' own.
void RegisterGameBehaviours(BehaviourRegistry& registry) {
    // Each setting pairs a text name with a pointer to the member. The two are independent:
    // renaming the member leaves the graphs alone, while changing the quoted name changes what a
    // graph has to write.
    registry.Register<MoveStateBehaviour>("MoveStateBehaviour",
                                          {
                                              Field("TimeToMove", &MoveStateBehaviour::TimeToMove),
                                              Field("StartCallback", &MoveStateBehaviour::StartCallback),
                                              Field("ExitCallback", &MoveStateBehaviour::ExitCallback),
                                          });
    registry.Register<TurnStateBehaviour>("TurnStateBehaviour",
                                          {
                                              Field("TimeToTurn", &TurnStateBehaviour::TimeToTurn),
                                          });
    // Registered without a field list, so a graph can name these two but has nothing to set on
    // them.
    registry.Register<PrepareAttackBehaviour>("PrepareAttackBehaviour");
    registry.Register<JumpAttackBehaviour>("JumpAttackBehaviour");
    registry.Register<DeadState>("DeadState", {
                                                  Field("StartCallback", &DeadState::StartCallback),
                                                  Field("ExitCallback", &DeadState::ExitCallback),
                                              });
    registry.Register<StalemateState>("StalemateState",
                                      {
                                          Field("MoveTime", &StalemateState::MoveTime),
                                          Field("OnStartCallback", &StalemateState::OnStartCallback),
                                          Field("OnExitCallback", &StalemateState::OnExitCallback),
                                          Field("CallAtTime", &StalemateState::CallAtTime),
                                          Field("OnTimeCallback", &StalemateState::OnTimeCallback),
                                      });
    // Four setting names match those of StalemateState, but they are bound to this class's own
    // members, so a change to one list does not carry over to the other.
    registry.Register<CallbackStateBehaviour>(
        "CallbackStateBehaviour", {
                                      Field("OnStartCallback", &CallbackStateBehaviour::OnStartCallback),
                                      Field("OnExitCallback", &CallbackStateBehaviour::OnExitCallback),
                                      Field("CallAtTime", &CallbackStateBehaviour::CallAtTime),
                                      Field("OnTimeCallback", &CallbackStateBehaviour::OnTimeCallback),
                                  });
}

const BehaviourRegistry& GameBehaviours() {
    // Built on the first call, so it does not depend on the order in which static objects start
    // up, and the language lets one thread build it while others wait. Later calls return the same
    // object.
    static const BehaviourRegistry registry = [] {
        // Filled as a plain local first, because the registry that is kept is const and could not
        // take registrations.
        BehaviourRegistry filled;
        RegisterGameBehaviours(filled);
        return filled;
    }();
    return registry;
}

}  // namespace kestrava
