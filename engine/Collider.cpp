#include "engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Transform.h"

namespace kestrava {
namespace {

// A distance that a query may report: found, not behind the ray, and not beyond its reach.
std::optional<float> Within(float distance, float maxDistance) {
    if (!(distance >= 0.0f) || distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

}  // namespace

Vec3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
    const Vec3 s = GetTransform().LossyScale();
    return std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Vec3 fromCenter = ray.origin - WorldCenter();
    const float r = WorldRadius();
    const float c = Dot(fromCenter, fromCenter) - r * r;
    if (c <= 0.0f) {
        return std::nullopt;  // starts inside
    }
    const float b = Dot(fromCenter, ray.direction);
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    return Within(-b - std::sqrt(discriminant), maxDistance);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // In the object's space the box is axis-aligned. The map from world to object space is affine,
    // so the ray's parameter is the same on both sides: with a unit world direction it is the
    // world distance, however the object is turned and scaled.
    const Transform& t = GetTransform();
    const Vec3 localOrigin = t.InverseTransformPoint(ray.origin);
    const Vec3 o = localOrigin - center;
    const Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - localOrigin;
    const float origin[3] = {o.x, o.y, o.z};
    const float direction[3] = {d.x, d.y, d.z};
    const float half[3] = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};

    if (std::abs(o.x) <= half[0] && std::abs(o.y) <= half[1] && std::abs(o.z) <= half[2]) {
        return std::nullopt;  // starts inside
    }
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            // Parallel to this pair of faces: it passes between them or misses the box.
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return Within(enter, maxDistance);
}

}  // namespace kestrava
