#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Figure;

// A soft light facing the camera, bright in the middle and clear at its rim, drawn while its
// object is active: a spear's gleam, a puff of dust, a splash of blood.
class Glow : public Component {
public:
    KESTRAVA_COMPONENT(Glow)

    // Its colour at the middle; the alpha is its strength there.
    Color color = Color::White();
    // Its radius in world units.
    float size = 0.5f;
    // Where it sits, in world units from its object's position (0.25 up for dust off the floor).
    Vec3 offset;
    // World units it is drawn nearer the camera than where it sits, so that the body it lights
    // does not hide it: a flash on a fighter seen from behind (0.5), 0 for none.
    float towardCamera = 0.0f;
    // How much it breathes: the radius swings by this share of itself (0.15), `pulseRate` radians
    // a second of real time; 0 keeps it steady.
    float pulse = 0.0f;
    float pulseRate = 12.0f;
    // A glow at the tip of this figure instead (the spear's), seen in the cameras that draw the
    // figure; null for a glow at its own place, seen by the cameras that see its object.
    const Figure* atTipOf = nullptr;

    // Its radius at `realTime` seconds, with the breathing.
    float SizeAt(double realTime) const;
    // Where it is drawn, seen from `eye`, when it sits at `at`.
    Vec3 DrawnAt(Vec3 at, Vec3 eye) const;
};

}  // namespace kestrava
