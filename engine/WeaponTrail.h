#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

// A ribbon behind a moving blade (the hero's spear), drawn by the renderer from `Points()`: one
// point per frame while it emits, at the tip's world position, each fading out `lifetime` seconds
// after it was laid. Activate starts emitting afresh; Deactivate stops and clears at once;
// StopSmoothly stops emitting and fades what is left over the given time. Switching the trail's
// own object off hides it; its points wait, like the object, until it is back.
class WeaponTrail : public Component {
public:
    KESTRAVA_COMPONENT(WeaponTrail)
    // Only the picture: the ribbon is drawn and read by nothing else.
    bool OnlyFeedsThePicture() const override { return true; }

    // One point of the ribbon: where the tip was, and how visible it is now (1 new, 0 gone).
    struct Point {
        Vec3 position;
        float alpha = 1.0f;
        double laidAt = 0.0;  // game time it was laid
    };

    // Game seconds a point stays before it fades out; 0.3 for a spear's swing.
    float lifetime = 0.3f;
    // The tip, in the trail object's local space (the spear's point).
    Vec3 tipOffset = Vec3::Zero();
    // At most this many points are kept; the oldest go first.
    int maxPoints = 64;

    // Starts emitting from the next late update, with no points left from before.
    void Activate();
    // Stops emitting and clears the ribbon at once.
    void Deactivate();
    // Stops emitting and fades the remaining ribbon out over `seconds` of game time (0.01 or 1).
    void StopSmoothly(float seconds);

    // Whether new points are being laid.
    bool Emitting() const { return emitting_; }
    // Whether a smooth stop is fading the ribbon.
    bool Fading() const { return fadeDuration_ > 0.0f; }
    // The ribbon, oldest point first.
    const std::vector<Point>& Points() const { return points_; }

    // Lays a point while emitting, ages and fades the others.
    void LateUpdate() override;

private:
    bool emitting_ = false;
    float fadeDuration_ = 0.0f;  // length of the running smooth stop; 0 when none
    float fadeElapsed_ = 0.0f;
    std::vector<Point> points_;
};

}  // namespace kestrava
