#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Math.h"
#include "engine/Ray.h"

namespace kestrava {

class Collider;
class GameObject;
class World;

// Where a scene query's line met a collider.
struct RaycastHit {
    // The world point where the line enters the collider.
    Vec3 point;
    // World units from the line's start to `point`.
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject& Object() const;
};

// Scene queries: lines against the colliders the scene gives objects (Collider.h). A query sees
// enabled colliders on active objects whose layer is in its mask, and reports the nearest one it
// meets; of two met at the same distance, the one created first. A collider the line starts inside
// is not met.
class Physics {
public:
    // Every layer bit set: the query sees every collider.
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // The nearest collider along `ray` within `maxDistance` world units. The ray's direction need
    // not be of unit length; a zero direction, or a reach that is negative or not a number, meets
    // nothing.
    static std::optional<RaycastHit> Raycast(const World& world, Ray ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = AllLayers);
    // The nearest collider on the segment from `start` to `end` (none when they are the same point).
    static std::optional<RaycastHit> Linecast(const World& world, Vec3 start, Vec3 end,
                                              std::uint32_t layerMask = AllLayers);
};

}  // namespace kestrava
