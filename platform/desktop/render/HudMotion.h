#pragma once

#include <string_view>

namespace kestrava {

// How a piece of the match HUD moves by itself while it shows, in real time (the lessons freeze
// game time): the desktop's way of making a hint look alive. Where the piece sits, what it shows
// and what it reads are the scene's; this only nudges it from there.
enum class HudMotion {
    None,
    Tap,         // a finger pressing down, timed by the object's own animator when it has one
    SwipeUp,     // sliding up and fading, over and over
    SwipeSides,  // sliding left and right
    Pulse,       // breathing in size
};

// The motion of the HUD object called `objectName`; None for all but the hands and the glow.
HudMotion HudMotionOf(std::string_view objectName);

}  // namespace kestrava
