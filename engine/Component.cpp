/*
 * Carries out a component's own requests by handing them to its object or its world. Enabling and
 * late-update changes set a flag here first and then tell the world, which keeps the queues.
 * Routines are kept by the world's routine runner with this component as owner, and a delayed call
 * is one such routine that looks its operation up in Messages() when the wait ends.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {

const MessageTable& Component::Messages() const {
    // Static because the caller gets a reference: one empty table serves each class that receives
    // no messages.
    static const MessageTable empty;
    return empty;
}

std::string Component::Describe() const {
    return std::string(TypeName()) + " on '" + (gameObject_ ? gameObject_->name : std::string("?")) + "'";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so an OnEnable or OnDisable that asks IsEnabled() gets the new
    // state.
    enabled_ = enabled;
    World& world = GetWorld();
    world.Track(*this);
    if (enabled) {
        world.NotifyEnabled(*this);
    } else {
        world.NotifyDisabled(*this);
    }
}

void Component::SetLateUpdating(bool wanted) {
    // The flag is stored inverted: on a new component it is false, so SetLateUpdating(true)
    // returns here.
    if (lateUpdateIdle_ == !wanted) {
        return;
    }
    lateUpdateIdle_ = !wanted;
    // Not a change of the world's structure: the UI's cached walks stay valid.
    GetWorld().Queue(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) {
        Log::Write("Routine not started: " + Describe() + " is on an inactive object");
        return 0;
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

void Component::Invoke(std::string operation, float seconds) {
    // The id is dropped, so StopRoutine cannot cancel a delayed call, but StopAllRoutines can.
    StartRoutine(InvokeAfter(std::move(operation), seconds));
}

// `operation` is taken by value so that the suspended routine keeps its own copy through the wait.
Routine Component::InvokeAfter(std::string operation, float seconds) {
    co_await Seconds(static_cast<double>(seconds));
    const MessageBinding* binding = Messages().Find(operation);
    if (!binding) {
        Log::Write("Invoke: " + Describe() + " has no operation '" + operation + "'");
        co_return;
    }
    if (binding->kind != ArgKind::None) {
        Log::Write("Invoke: " + Describe() + "." + operation + " takes " + KindName(binding->kind) +
                   "; a delayed call carries nothing");
        co_return;
    }
    GetWorld().Guard(*this, operation, [&] { binding->invoke(*this, MessageArg{}); });
}

void Component::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(name, arg, options);
}

Random& Component::GetRandom() const { return GetWorld().GetRandom(); }
Services& Component::GetServices() const { return GetWorld().GetServices(); }

}  // namespace kestrava
