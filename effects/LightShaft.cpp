/*
 * Each frame, turns its object towards the director's idle camera, with the height difference
 * dropped so that the look stays level.
 */
#include "effects/LightShaft.h"

#include "camera/CameraManager.h"
#include "engine/GameObject.h"

namespace kestrava {

void LightShaft::Start() { T = &GetTransform(); }

void LightShaft::Update() {
    const CameraManager* director = CameraManager::GetInstance();
    if (!director || !director->IdleCamera) {
        return;
    }
    const Vec3 d = Normalize(director->IdleCamera->GetTransform().Position() - T->Position());
    T->localRotation = Quat::LookRotation({d.x, 0.0f, d.z});
}

}  // namespace kestrava
