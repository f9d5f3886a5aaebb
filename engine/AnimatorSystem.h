#pragma once

#include <cstddef>
#include <vector>

#include "engine/FrameSystem.h"

namespace kestrava {

class Animator;

// The frame's animation phase: steps every enabled animator on an active object, in creation
// order, by the frame's game time (deltaTime). Installed on a world by its first animator.
class AnimatorSystem final : public FrameSystem {
public:
    // The world's animator system, installed in the animation phase on first use.
    static AnimatorSystem& In(World& world);

    // Adds an animator (on waking); one created during the phase is stepped from the next frame.
    void Add(Animator& animator);
    // Animators known to the system.
    std::size_t Count() const;

    void Step(World& world) override;
    void OnComponentDestroyed(Component& component) override;

private:
    void Remove(const Component& component);
    void Merge();

    std::vector<Animator*> animators_;  // creation order; a slot is null once its animator is gone
    std::vector<Animator*> joining_;    // added during a step
    bool stepping_ = false;
    bool gap_ = false;  // a slot of animators_ was nulled during a step
};

}  // namespace kestrava
