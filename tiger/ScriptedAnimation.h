#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace kestrava {

class Animator;
class GameObject;
class Transform;

// A development piece: plays the tiger's jump-and-turn-right recovery on its own, when its
// routine is invoked by name, so the recovery can be watched without a leap before it.
class ScriptedAnimation : public Component {
public:
    KESTRAVA_COMPONENT(ScriptedAnimation)

    GameObject* HT = nullptr;         // the hero's object, from the arena
    Vec3 ArenaCenter = Vec3::Zero();  // copied from the arena at scene start
    Transform* T = nullptr;           // its own object
    Animator* Anim = nullptr;         // the animator on its object or its children

    // Takes the hero, the centre, its animator and itself.
    void Start() override;
    // Places its object at stage 1's start, sets "JumpAndTurnRight", and sends "Reset" to its
    // own object 5 s later; a routine.
    virtual Routine JumpAndTurnRight();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
