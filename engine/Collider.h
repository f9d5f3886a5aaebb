#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace kestrava {

// A simple shape the scene gives an object so that scene queries (Physics::Raycast) find it. The
// shape is given in the object's own space: it moves, turns and scales with the object. Only an
// enabled collider on an active object counts. Colliders only answer queries: nothing collides
// or is pushed.
class Collider : public Component {
public:
    KESTRAVA_COMPONENT(Collider)

    // The distance along `ray` (whose direction is a unit vector) at which the ray enters the
    // shape, when that is within `maxDistance`. A ray that starts inside the shape (or on its
    // surface) does not hit it, so a line cast from inside an object ignores that object.
    virtual std::optional<float> Intersect(const Ray& ray, float maxDistance) const = 0;
};

// A ball: `center` and `radius` in the object's space; the radius grows with the object's largest
// scale, so a ball stays a ball however the object is scaled.
class SphereCollider : public Collider {
public:
    KESTRAVA_COMPONENT(SphereCollider)

    Vec3 center;
    // Units in the object's space; 0.5 makes a ball 1 unit across at scale 1.
    float radius = 0.5f;

    // The ball's centre and radius in the world.
    Vec3 WorldCenter() const;
    float WorldRadius() const;

    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

// A box along the object's own axes: `center` and `size` (full edge lengths) in the object's space,
// so it turns and scales with the object.
class BoxCollider : public Collider {
public:
    KESTRAVA_COMPONENT(BoxCollider)

    Vec3 center;
    // Edge lengths along the object's x, y and z axes; a negative length counts as its size.
    Vec3 size = Vec3::One();

    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace kestrava
