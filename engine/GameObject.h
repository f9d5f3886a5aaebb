#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Message.h"
#include "engine/Transform.h"

namespace kestrava {

class Component;
class World;

// A scene object: a name, a transform, an active flag and the components attached to it.
// Objects belong to their world, which creates and destroys them.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    // The rendering layer (0..31) that cameras select with their layer mask.
    int layer = 0;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return *world_; }

    // Activating wakes components that never woke and calls OnEnable; deactivating calls
    // OnDisable and ends every routine owned by a component of this object or below it.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // Adds a component. It wakes at once when the object is active, unless a scene or prefab is
    // being built (then it wakes when the build ends, after its fields are set).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component of type T (or derived from it) on this object.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // On this object or below it, depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* child : transform_.Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    // On this object or above it.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (T* found = t->GetGameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // Every component of type T on this object and below it.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls operation `name` on every component of this object that has one (disabled ones
    // included). Not delivered when the object is inactive. A required message that finds no
    // receiver, or an argument of the wrong kind, writes an error line and calls nothing.
    void SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same message to this object and every active object below it.
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Keeps this root object alive when a new scene loads.
    void DontDestroyOnLoad() { keepOnLoad_ = true; }
    bool KeptOnLoad() const { return keepOnLoad_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class World;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void BecameActive();
    void BecameInactive();
    bool Deliver(std::string_view name, const MessageArg& arg);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& component : components_) {
            if (auto* c = dynamic_cast<T*>(component.get())) {
                found.push_back(c);
            }
        }
        for (const Transform* child : transform_.Children()) {
            child->GetGameObject().CollectInChildren(found, includeInactive);
        }
    }

    World* world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepOnLoad_ = false;
    bool destroyed_ = false;
};

}  // namespace kestrava

#include "engine/Component.h"
