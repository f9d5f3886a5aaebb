#include "engine/KeyTracker.h"

namespace kestrava {

void KeyTracker::Press(Key key, bool held) {
    if (key == Key::Count) {
        return;
    }
    KeyState& state = keys_[static_cast<std::size_t>(key)];
    if (held) {
        state.pressedSinceFill = !state.held || state.pressedSinceFill;
        state.held = true;
        state.releaseNext = false;
    } else if (state.pressedSinceFill) {
        // A press quicker than a frame still goes down before it goes up, in the next frame.
        state.releaseNext = true;
    } else {
        state.held = false;
    }
}

void KeyTracker::Report(Input& input) {
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        KeyState& state = keys_[k];
        input.SetKey(static_cast<Key>(k), state.held);
        state.pressedSinceFill = false;
        if (state.releaseNext) {
            state.held = false;
            state.releaseNext = false;
        }
    }
}

}  // namespace kestrava
