#pragma once

#include <array>
#include <cstddef>

#include "engine/Input.h"

namespace kestrava {

// The keys held between two frames, and what a frame's input says of them: a key is down from
// the frame after it is pressed to the frame after it is let go, and one pressed and let go
// between two frames is still down for one frame, so a quick tap of a key is never lost. Every
// backend with a keyboard reports through one of these, as its fingers go through a FingerTracker.
class KeyTracker {
public:
    // The key goes down (`held`) or up.
    void Press(Key key, bool held);
    // Every key is let go at once (the window lost the keyboard).
    void ReleaseAll() { keys_.fill(KeyState{}); }
    // Writes this frame's keys into `input` (after its BeginFrame).
    void Report(Input& input);

private:
    struct KeyState {
        bool held = false;
        bool pressedSinceFill = false;  // went down since the last frame's input
        bool releaseNext = false;       // let go before a frame saw it down: up in the next frame
    };
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
};

}  // namespace kestrava
