/*
 * Keeps an object's components in step with its active state and delivers messages to them by
 * name. The state is cached in activeInHierarchy_; a change to it wakes or disables the
 * components, then passes down to the children. Messages go to active objects only, through each
 * component's bindings and under the world's Guard. Callbacks may change the object while a loop
 * runs, so the loops that call them go by index or over a copy.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    world_->Register(added);
    // On an inactive object the component is only registered; BecameActive wakes it later.
    if (activeInHierarchy_) {
        world_->Wake(added);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    world_->StructureChanged();  // a new parent or a new active flag
    const Transform* parent = transform_.Parent();
    // Reads the parent's cached flag, so parents must be refreshed before children: a child with
    // its own flag set stays inactive under an inactive parent and turns active when the parent's
    // walk reaches it.
    const bool now = activeSelf_ && !destroyed_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    // Children depend on this object only through this flag, so an unchanged result ends the walk
    // here.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    for (const auto& component : components_) {
        world_->Track(*component);
    }
    if (now) {
        BecameActive();
    } else {
        BecameInactive();
    }
    // Children may be added or removed by the callbacks above; walk a copy.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) {
        child->GetGameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::BecameActive() {
    // By index: a component's Awake may add components, which wake in the same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        world_->Wake(*components_[i]);
        // The nested deactivation has already run BecameInactive over the components, so waking
        // the rest would leave them awake on an inactive object.
        if (!activeInHierarchy_) {
            return;  // a component deactivated its own object while waking
        }
    }
}

void GameObject::BecameInactive() {
    // By index: an OnDisable may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components_[i];
        world_->Routines().StopAll(component);
        world_->NotifyDisabled(component);
    }
}

bool GameObject::Deliver(std::string_view messageName, const MessageArg& arg) {
    bool received = false;
    // A handler may add components to this object; only those present when the message arrived
    // receive it.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyed_) {
            continue;
        }
        const MessageBinding* binding = component.Messages().Find(messageName);
        if (!binding) {
            continue;
        }
        // Set before the kind check, so a mismatched argument logs its own error and not a missing
        // receiver as well.
        received = true;
        const ArgKind given = KindOf(arg);
        // A binding of kind None accepts any argument.
        if (binding->kind != ArgKind::None && binding->kind != given) {
            Log::Error("SendMessage '" + std::string(messageName) + "' to '" + name + "': " +
                       std::string(component.TypeName()) + "." + std::string(messageName) + " takes " +
                       KindName(binding->kind) + ", not " + KindName(given) + "; nothing was called");
            continue;
        }
        world_->Guard(component, messageName, [&] { binding->invoke(component, arg); });
        if (!activeInHierarchy_) {
            break;  // the handler deactivated the object: nothing more is delivered to it
        }
    }
    return received;
}

void GameObject::SendMessage(std::string_view messageName, const MessageArg& arg,
                             SendMessageOptions options) {
    if (!activeInHierarchy_ || destroyed_) {
        return;
    }
    if (!Deliver(messageName, arg) && options == SendMessageOptions::RequireReceiver) {
        Log::Error("SendMessage '" + std::string(messageName) + "' has no receiver on '" + name + "'");
    }
}

void GameObject::BroadcastMessage(std::string_view messageName, const MessageArg& arg,
                                  SendMessageOptions options) {
    if (!activeInHierarchy_ || destroyed_) {
        return;
    }
    bool received = false;
    std::vector<GameObject*> targets{this};
    // The list grows while it is walked, level by level: A with children B and C, and D under B,
    // gives A, B, C, D. It is complete before the first handler runs.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (Transform* child : targets[i]->transform_.Children()) {
            targets.push_back(&child->GetGameObject());
        }
    }
    for (GameObject* target : targets) {
        // Tested at delivery, since an earlier handler may have deactivated this target.
        if (target->activeInHierarchy_ && !target->destroyed_) {
            // Deliver stands left of the || so that an earlier receiver does not short-circuit the
            // call.
            received = target->Deliver(messageName, arg) || received;
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error("BroadcastMessage '" + std::string(messageName) + "' has no receiver on '" + name + "'");
    }
}

}  // namespace kestrava
