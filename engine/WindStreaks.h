#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/MeshBuilder.h"

namespace kestrava {

// A gust of wind while its object is active: thin bright streaks blowing along +x across the
// ground about the object, each in its own lane, at its own height and speed, over and over.
class WindStreaks : public Component {
public:
    KESTRAVA_COMPONENT(WindStreaks)

    // Streaks blowing at once.
    int count = 48;
    // A streak's colour at its head; it fades to clear at its tail and at the ends of its run.
    Color color{1.0f, 0.98f, 0.92f, 0.7f};

    // The streaks at `time` seconds of real time, as triangles in world space, into `out`
    // (replacing its contents).
    void Fill(double time, std::vector<MeshVertex>& out) const;
};

}  // namespace kestrava
