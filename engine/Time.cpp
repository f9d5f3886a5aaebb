/*
 * Feeds one clamped real step to the unscaled clock and, times timeScale, to the game clock.
 */
#include "engine/Time.h"

#include <algorithm>

namespace kestrava {

void Time::Advance(double unscaledDelta) {
    // A negative step counts as 0.
    const double step = std::clamp(unscaledDelta, 0.0, MaxUnscaledDelta);
    unscaledDeltaTime = static_cast<float>(step);
    const double scaled = step * static_cast<double>(timeScale);
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    unscaledTime += step;
}

}  // namespace kestrava
