#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Message.h"
#include "engine/Routine.h"

namespace kestrava {

class GameObject;
class Transform;
class World;
struct Time;
class Input;
class Random;
struct Services;

// A piece of behaviour attached to a scene object. The engine calls, in this order:
//   Awake      once, when the component is created (after the scene builder has set its fields);
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, before its first Update, after every component of its scene has woken;
//   Update     every frame while enabled on an active object;
//   LateUpdate every frame after animation and tweens;
//   OnDisable  each time it stops being enabled on an active object;
//   OnDestroy  once, when its object is destroyed or its scene unloads.
// Public fields are plain members the scene builder sets; their defaults are the game's defaults.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own Update and LateUpdate only note that the class has none, so the frame
    // stops calling them; a class that overrides them never calls these.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // True for a class whose Update and LateUpdate change nothing but what is drawn (a camera's
    // pose, a weapon's trail, a prompt's fade): nothing the game decides reads it back. A world
    // whose frames nobody sees (World::SetFramesShown(false), the balance tool's) does not call
    // them; it still wakes and starts the component and delivers its messages.
    virtual bool OnlyFeedsThePicture() const { return false; }

    // The operations this class receives as named messages; a class that receives any overrides
    // this and chains its base's table.
    virtual const MessageTable& Messages() const;
    // The class name for log lines ("Tiger").
    virtual std::string_view TypeName() const { return "Component"; }
    // "Tiger on 'Tiger'", for log lines.
    std::string Describe() const;

    GameObject& GetGameObject() const { return *gameObject_; }
    inline Transform& GetTransform() const;
    inline World& GetWorld() const;

    // Enabling and disabling calls OnEnable / OnDisable when the object is active. A disabled
    // component gets no Update but still receives messages and keeps its routines.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; its first step runs at once. Refused (with an
    // error line) when the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls this component's operation `operation` after `seconds` of game time; an owned routine.
    void Invoke(std::string operation, float seconds);

    // Sends a named message to this component's object (see GameObject::SendMessage).
    void SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // The world's facilities. The clock and the input, asked for many times a frame, are inline
    // and defined in World.h.
    inline Time& Clock() const;
    inline Input& GetInput() const;
    Random& GetRandom() const;
    Services& GetServices() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    // For a component that knows its late update has nothing to do until something calls on it
    // again (a sound source with nothing sounding): false takes it out of the frame's late
    // updates, true puts it back. Enabling or activating does not put it back by itself.
    void SetLateUpdating(bool wanted);

private:
    friend class GameObject;
    friend class World;

    Routine InvokeAfter(std::string operation, float seconds);

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;  // place in its world's creation order
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable called and not yet matched by OnDisable
    bool destroyed_ = false;
    bool noUpdate_ = false;        // the class has no Update of its own
    bool noLateUpdate_ = false;    // nor a LateUpdate
    bool lateUpdateIdle_ = false;  // out of the late updates by SetLateUpdating(false)
    bool pictureOnly_ = false;     // OnlyFeedsThePicture(), asked once when it joins its world
    // Whether the world's start, update and late-update queues hold it now (World::Queue).
    bool starting_ = false;
    bool updating_ = false;
    bool lateUpdating_ = false;
};

// Declares a component's class name for log lines.
#define KESTRAVA_COMPONENT(Name) \
    std::string_view TypeName() const override { return #Name; }

}  // namespace kestrava

#include "engine/GameObject.h"

namespace kestrava {

inline Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
inline World& Component::GetWorld() const { return gameObject_->GetWorld(); }

// Inline: the animators, the event system and the backdrops ask every frame.
inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace kestrava
