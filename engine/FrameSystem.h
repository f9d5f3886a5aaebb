#pragma once

namespace kestrava {

class Component;
class GameObject;
class World;

// The stages of a frame that belong to an engine module rather than to components: the
// animation state machines (after the routines) and the tweens (before the late update).
enum class FramePhase { Animation, Tweens, Count };

// A module that advances once per frame in its phase and forgets what is destroyed.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(World& world) = 0;
    // Called before a component is destroyed; drop every reference to it.
    virtual void OnComponentDestroyed(Component&) {}
    // Called before an object is destroyed (after its components); drop every reference to it.
    virtual void OnObjectDestroyed(GameObject&) {}
};

}  // namespace kestrava
