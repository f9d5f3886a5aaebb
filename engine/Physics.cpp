/*
 * Finds the nearest collider on a line by testing each eligible one in the world in turn, with no
 * spatial index, so the cost grows with the scene. Linecast is a Raycast whose reach is the
 * segment's length.
 */
#include "engine/Physics.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace kestrava {

GameObject& RaycastHit::Object() const { return collider->GetGameObject(); }

std::optional<RaycastHit> Physics::Raycast(const World& world, Ray ray, float maxDistance,
                                           std::uint32_t layerMask) {
    const float length = Length(ray.direction);
    // Written as negated comparisons so that a NaN length or reach is refused too.
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    // With a unit direction, distances along the ray are world units, whatever length the caller
    // gave.
    ray.direction = ray.direction / length;
    std::optional<RaycastHit> nearest;
    for (const auto& object : world.Objects()) {
        const int layer = object->layer;
        // A layer outside 0..31 gets no bit, so no mask matches it, and the shift stays defined.
        const std::uint32_t bit = layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0u;
        if (object->IsDestroyed() || !object->ActiveInHierarchy() || (bit & layerMask) == 0) {
            continue;
        }
        for (const auto& component : object->Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (!collider || !collider->IsEnabled()) {
                continue;
            }
            const float reach = nearest ? nearest->distance : maxDistance;
            const std::optional<float> distance = collider->Intersect(ray, reach);
            // Strictly less, so the collider met first keeps a tie.
            if (distance && (!nearest || *distance < nearest->distance)) {
                nearest = RaycastHit{ray.At(*distance), *distance, collider};
            }
        }
    }
    return nearest;
}

std::optional<RaycastHit> Physics::Linecast(const World& world, Vec3 start, Vec3 end,
                                            std::uint32_t layerMask) {
    const Vec3 along = end - start;
    return Raycast(world, Ray{start, along}, Length(along), layerMask);
}

}  // namespace kestrava
