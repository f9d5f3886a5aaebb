/*
 * Shrinks its object to nothing at each activation and tweens it to full size.
 */
#include "effects/ScaleIn.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

namespace kestrava {

void ScaleIn::Awake() { T = &GetTransform(); }

void ScaleIn::OnEnable() {
    T->localScale = Vec3::Zero();
    Tween::Scale(GetGameObject(), Vec3::One(), 1.0f);
}

}  // namespace kestrava
