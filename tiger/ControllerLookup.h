#pragma once

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {

// A fighter's controller sits on its root object; the model with the animator is its child.
// The object above the animator's, or null for an animator on a root object.
inline GameObject* ControllerObjectOf(const Animator& animator) {
    Transform* parent = animator.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

}  // namespace kestrava
