#include "camera/TouchRotate.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/World.h"

namespace kestrava {
namespace {

// Whether the target is still one of the world's objects (a destroyed one is gone from it).
bool StillInWorld(const World& world, const GameObject* object) {
    const auto& objects = world.Objects();
    return std::any_of(objects.begin(), objects.end(),
                       [&](const auto& o) { return o.get() == object && !o->IsDestroyed(); });
}

}  // namespace

void TouchRotate::Start() {
    const Vec3 angles = GetTransform().EulerAngles();
    x = angles.y;
    y = angles.x;
}

void TouchRotate::LateUpdate() {
    if (!target || !StillInWorld(GetWorld(), target)) {
        return;
    }
    const Input& input = GetInput();
    const Vec2 drag = input.PointerDelta() * DragAxisPerPixel;      // the "Mouse X" and "Mouse Y" axes
    const float scroll = input.ScrollWheel() * ScrollAxisPerNotch;  // the "Mouse ScrollWheel" axis

    x += drag.x * xSpeed * distance * 0.02f;
    y -= drag.y * ySpeed * 0.02f;
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const Quat rotation = Quat::Euler(y, x, 0.0f);  // pitch, then yaw about the vertical; no roll
    distance =
        Clamp(distance - 5.0f * scroll, static_cast<float>(distanceMin), static_cast<float>(distanceMax));

    Transform& t = GetTransform();
    const Vec3 targetPosition = target->GetTransform().Position();
    if (const auto hit = Physics::Linecast(GetWorld(), targetPosition, t.Position())) {
        // Kept until the next frame's clamp brings it back within [distanceMin, distanceMax].
        distance -= hit->distance;
    }
    t.SetRotation(rotation);
    t.SetPosition(rotation * Vec3{0.0f, 0.0f, -distance} + targetPosition);
}

float TouchRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Clamp(angle, min, max);
}

}  // namespace kestrava
