#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

// How a HUD piece moves by itself while it shows, in real time (the lessons freeze game time):
// a hint's way of looking alive. Where the piece sits, what it shows and what it reads are the
// scene's; the motion only nudges it from there.
enum class UiMotionKind {
    Tap,         // a finger pressing down, timed by the object's own animator when it has one
    SwipeUp,     // sliding up and fading, over and over
    SwipeSides,  // sliding left and right
    Pulse,       // breathing in size
};

class UiMotion : public Component {
public:
    KESTRAVA_COMPONENT(UiMotion)

    UiMotionKind kind = UiMotionKind::Tap;

    // Where the motion has the piece at `realTime` seconds: moved by `shift` (reference units),
    // scaled by `scale` about its pivot, its opacity multiplied by `alpha`.
    struct Nudge {
        Vec2 shift;
        float scale = 1.0f;
        float alpha = 1.0f;
    };
    Nudge At(double realTime) const;
};

}  // namespace kestrava
