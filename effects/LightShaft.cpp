#include "effects/LightShaft.h"

#include "camera/TweenTransform.h"
#include "engine/World.h"

namespace kestrava {

void LightShaft::Start() { T = &GetTransform(); }

void LightShaft::Update() {
    if (!rig_) {
        // Found once; the rig lives as long as its match scene, and so does the shaft.
        const TweenTransform* rigTween = GetWorld().FindComponent<TweenTransform>();
        if (!rigTween) {
            return;
        }
        rig_ = &rigTween->GetTransform();
    }
    const Vec3 d = Normalize(rig_->Position() - T->Position());
    T->localRotation = Quat::LookRotation({d.x, 0.0f, d.z});
}

}  // namespace kestrava
