/*
 * Turns a camera's settings and its object's transform into what drawing and picking need: the
 * objects it draws, the two matrices, and conversions between world, viewport and screen.
 * Projecting a point goes through ViewMatrix and ProjectionMatrix, while casting a ray rebuilds
 * the view's half width and height from UsedFieldOfView and Aspect; both must use the same lens,
 * or a ray would miss the point drawn under it. No result is cached, so a changed field counts
 * from the next call.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {
namespace {

constexpr float DefaultFieldOfView = 60.0f;
constexpr float DefaultNearClip = 0.3f;
constexpr float DefaultFarClip = 1000.0f;

std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A depth that is not a number draws as 0 (and keeps the sort well defined).
float DrawDepth(const Camera& camera) { return std::isnan(camera.depth) ? 0.0f : camera.depth; }

}  // namespace

bool Camera::Sees(const GameObject& object) const { return (layerMask & LayerBit(object.layer)) != 0; }

std::vector<GameObject*> Camera::VisibleObjects() const {
    std::vector<GameObject*> visible;
    for (const auto& object : GetWorld().Objects()) {
        // Whether this camera is itself enabled is not asked here; AllCameras sorts that out.
        if (!object->IsDestroyed() && object->ActiveInHierarchy() && Sees(*object)) {
            visible.push_back(object.get());
        }
    }
    return visible;
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screenPixels) const {
    const Vec2 size = GetWorld().GetInput().ScreenSize();
    // Negated comparisons, so that a size that is not a number is caught along with zero, before
    // the division.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return {0.5f, 0.5f};
    }
    return {screenPixels.x / size.x, screenPixels.y / size.y};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Vec2 size = GetWorld().GetInput().ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y};
}

float Camera::Aspect() const {
    const Vec2 size = GetWorld().GetInput().ScreenSize();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return 1.0f;
    }
    return size.x / size.y;
}

float Camera::UsedFieldOfView() const {
    // Written so that a NaN fails.
    if (fieldOfView >= 1.0f && fieldOfView <= 179.0f) {
        const float aspect = Aspect();
        // The vertical field of view that shows this half width (a tangent) over this screen.
        const auto showing = [aspect](float halfWidth) {
            return 2.0f * std::atan(halfWidth / aspect) * Rad2Deg;
        };
        float used = fieldOfView;
        // With a field of 60, widenBelowAspect 4/3 and a screen of aspect 0.5: tan 30° × 4/3 is
        // 0.77, over 0.5 is 1.54, whose arctangent is 57°, giving 114° vertically.
        if (widenBelowAspect > aspect) {
            // The same half width of view as at widenBelowAspect, over the narrower screen.
            used = showing(std::tan(fieldOfView * Deg2Rad * 0.5f) * widenBelowAspect);
        }
        // Written so that a NaN asks nothing.
        if (leastWidthOfView > 0.0f && leastWidthOfView < 180.0f) {
            // The maximum means this can only widen: a least width of 60° at aspect 0.5 asks for
            // about 98° vertically, and loses to the 114° above.
            used = std::max(used, showing(std::tan(leastWidthOfView * Deg2Rad * 0.5f)));
        }
        // On a very narrow screen the widening can pass 179, so the result is held to the limit
        // set for the field itself.
        return std::min(used, 179.0f);
    }
    if (!fieldOfViewReported_) {
        fieldOfViewReported_ = true;
        Log::Write(Describe() + ": a field of view of " + Text(fieldOfView) +
                   " degrees is refused (1 to 179); drawing with 60");
    }
    return DefaultFieldOfView;
}

bool Camera::ClipPlanesAreSane() const {
    // Not-a-number fails the comparisons, and a finite far plane beyond the near one makes the
    // near one finite too.
    if (nearClip > 0.0f && farClip > nearClip && std::isfinite(farClip)) {
        return true;
    }
    // ProjectionMatrix asks for both planes, each through this check; the shared flag keeps that
    // to one line.
    if (!clipPlanesReported_) {
        clipPlanesReported_ = true;
        Log::Write(Describe() + ": clip planes at " + Text(nearClip) + " and " + Text(farClip) +
                   " are refused (0 < near < far); drawing with 0.3 and 1000");
    }
    return false;
}

// Both planes fall back together: a near plane of 2000 kept beside the default far of 1000 would
// be out of order.
float Camera::UsedNearClip() const { return ClipPlanesAreSane() ? nearClip : DefaultNearClip; }

float Camera::UsedFarClip() const { return ClipPlanesAreSane() ? farClip : DefaultFarClip; }

// The rightmost matrix acts first: move the camera to the origin, undo its rotation, then flip z.
// A point 5 units ahead ends at z −5.
Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Eye space is the camera's own frame with z turned round.
    return Matrix4::Scaling({1.0f, 1.0f, -1.0f}) * Matrix4::Rotation(Inverse(t.Rotation())) *
           Matrix4::Translation(-t.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    return Matrix4::Perspective(UsedFieldOfView(), Aspect(), UsedNearClip(), UsedFarClip());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4{world.x, world.y, world.z, 1.0f});
    // For a perspective projection the clip w is the distance along the view axis.
    if (std::abs(clip.w) < 1e-12f) {
        return {0.5f, 0.5f, 0.0f};
    }
    // Dividing by w gives −1 to 1 across the screen, then shifted to 0 to 1: clip x 2 with w 4
    // lands at 0.75.
    return {0.5f + 0.5f * clip.x / clip.w, 0.5f + 0.5f * clip.y / clip.w, clip.w};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Vec2 screen = ViewportToScreenPoint({viewport.x, viewport.y});
    return {screen.x, screen.y, viewport.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Transform& t = GetTransform();
    const float halfHeight = std::tan(UsedFieldOfView() * Deg2Rad * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    // A point one unit ahead in the object's own space, hence z +1 and not eye space's −1. At 90°
    // and aspect 2, viewport (1, 0.5) gives (2, 0, 1).
    const Vec3 local{(2.0f * viewport.x - 1.0f) * halfWidth, (2.0f * viewport.y - 1.0f) * halfHeight, 1.0f};
    return {t.Position(), Normalize(t.Rotation() * local)};
}

Ray Camera::ScreenPointToRay(Vec2 screenPixels) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPixels));
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
    std::vector<Camera*> cameras;
    for (const auto& object : world.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            if (camera && camera->IsEnabled()) {
                cameras.push_back(camera);
            }
        }
    }
    // The sort must be stable, so that cameras of equal depth keep the order they were collected
    // in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return DrawDepth(*a) < DrawDepth(*b); });
    return cameras;
}

}  // namespace kestrava
