/*
 * Lays a ribbon point at the blade's tip on each late update while emitting, then works out every
 * point's visibility afresh from its age and any running fade, and drops those no longer visible.
 * A smooth stop ends itself from LateUpdate once nothing is left to show.
 */
#include "engine/WeaponTrail.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {

void WeaponTrail::Activate() {
    emitting_ = true;
    fadeDuration_ = 0.0f;
    fadeElapsed_ = 0.0f;
    points_.clear();
}

void WeaponTrail::Deactivate() {
    emitting_ = false;
    fadeDuration_ = 0.0f;
    fadeElapsed_ = 0.0f;
    points_.clear();
}

void WeaponTrail::StopSmoothly(float seconds) {
    emitting_ = false;
    // A time of 0 cannot be stored as a fade, since a `fadeDuration_` above 0 is what marks one as
    // running.
    if (seconds <= 0.0f || points_.empty()) {
        Deactivate();
        return;
    }
    fadeDuration_ = seconds;
    fadeElapsed_ = 0.0f;
}

void WeaponTrail::LateUpdate() {
    const Time& clock = Clock();
    const double now = clock.time;
    if (emitting_) {
        points_.push_back({GetTransform().TransformPoint(tipOffset), 1.0f, now});
        const auto limit = static_cast<std::size_t>(std::max(maxPoints, 1));
        if (points_.size() > limit) {
            points_.erase(points_.begin(),
                          points_.begin() + static_cast<std::ptrdiff_t>(points_.size() - limit));
        }
    }
    // A smooth stop scales the whole ribbon down to nothing over its time, on top of each point's
    // own ageing.
    float fade = 1.0f;
    if (fadeDuration_ > 0.0f) {
        fadeElapsed_ += clock.deltaTime;
        fade = std::clamp(1.0f - fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    }
    for (Point& point : points_) {
        const auto age = static_cast<float>(now - point.laidAt);
        // With a lifetime of 0.3, a point laid 0.1 s ago has 0.67; halfway through a smooth stop
        // it shows 0.33.
        const float own = lifetime > 0.0f ? std::clamp(1.0f - age / lifetime, 0.0f, 1.0f) : 0.0f;
        point.alpha = own * fade;
    }
    // With a lifetime of 0 or less, this removes even the point just laid.
    std::erase_if(points_, [](const Point& point) { return point.alpha <= 0.0f; });
    if (fadeDuration_ > 0.0f && (fade <= 0.0f || points_.empty())) {
        Deactivate();
    }
}

}  // namespace kestrava
