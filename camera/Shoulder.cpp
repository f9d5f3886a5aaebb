#include "camera/Shoulder.h"

#include "arena/Arena.h"
#include "camera/TweenTransform.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {

void Shoulder::Start() {
    HT = &Arena::instance->Hero->GetTransform();
    TT = &Arena::instance->Tiger->GetTransform();
    T = &GetTransform();
}

ShoulderPose Shoulder::GetShoulderPositionAndRotation() {
    const Vec3 hero = HT->Position();
    const Vec3 tiger = TT->Position();
    const Vec3 middle = tiger + (hero - tiger) * 0.5f;
    // From the middle of the fight out through the hero, swung aside by the spread angle; only
    // its level part places the rig, so a fighter off the ground does not shorten the distance.
    const Vec3 away = RotY(SpreadAngle, Normalize(hero - middle));
    const Vec3 position{hero.x + away.x * Distance, hero.y + HeightFromFloor, hero.z + away.z * Distance};
    const Vec3 look = RotY(LookAngle, Normalize(middle - position));
    return {position, Quat::LookRotation({look.x, 0.0f, look.z})};
}

void Shoulder::LateUpdate() {
    if (!RigTweenWritesThisFrame()) {
        // The look is worked out from the place the rig is put at.
        const ShoulderPose pose = GetShoulderPositionAndRotation();
        T->SetPosition(pose.position);
        T->SetRotation(pose.rotation);
    }
    tweenWasRunning_ = tween_ && tween_->IsActiveAndEnabled() && tween_->Ready;
}

void Shoulder::FindRigTween() {
    const std::uint64_t version = GetWorld().ComponentsVersion();
    if (version == tweenFoundAt_) {
        return;
    }
    tweenFoundAt_ = version;
    tween_ = GetComponent<TweenTransform>();
    tweenFirst_ = false;
    for (const auto& component : GetGameObject().Components()) {
        if (component.get() == tween_ || component.get() == this) {
            tweenFirst_ = component.get() == tween_;
            break;
        }
    }
}

bool Shoulder::RigTweenWritesThisFrame() {
    FindRigTween();
    if (!tween_ || !tween_->IsActiveAndEnabled()) {
        return false;  // a disabled tween holds its move and writes nothing
    }
    if (tween_->Ready) {
        return true;  // it writes after us, or it has already written and runs on
    }
    // Not running now. If it comes before us on the rig it has had its late update already, and
    // a move that was running at the end of our last one has just landed on its target.
    return tweenFirst_ && tweenWasRunning_;
}

}  // namespace kestrava
