#pragma once

#include <vector>

#include "engine/Math.h"

namespace kestrava {

// Where the drawn spear's tip was at each recent frame, by game time. The spear's trail lays its
// points at a fixed spot on the hero; the renderer draws each point where the posed spear's tip
// was at that point's time instead, so the ribbon follows the blade the player saw.
class SpearTipHistory {
public:
    // Notes the tip at game time `time` (seconds). A frame at the same time (paused, or drawn
    // twice) replaces the note; an earlier time means the clock started over, and all is forgotten.
    void Note(double time, Vec3 tip);
    // The tip noted at exactly `time`, or null when that frame was not drawn.
    const Vec3* At(double time) const;
    // Forgets the notes before `time`, keeping the newest one whatever its time.
    void ForgetBefore(double time);
    void Clear() { notes_.clear(); }

private:
    struct Sample {
        double time = 0.0;
        Vec3 tip;
    };
    std::vector<Sample> notes_;  // oldest first, times strictly increasing
};

}  // namespace kestrava
