/*
 * Derives per-frame input: BeginFrame drops what lasts one frame, then SetPointer compares the new
 * state with the one kept.
 */
#include "engine/Input.h"

namespace kestrava {

void Input::BeginFrame() {
    touches_.clear();
    pointerDown_ = false;
    pointerUp_ = false;
    pointerDelta_ = Vec2{};
    scrollWheel_ = 0.0f;
    typed_.clear();
    for (KeyState& key : keys_) {
        key.down = false;
        key.up = false;
    }
}

void Input::SetPointer(bool held, Vec2 position) {
    // These three read last frame's state, so it is overwritten after them.
    pointerDown_ = held && !pointerHeld_;
    pointerUp_ = !held && pointerHeld_;
    pointerDelta_ = held && pointerHeld_ ? position - pointerPosition_ : Vec2{};
    pointerHeld_ = held;
    pointerPosition_ = position;
}

}  // namespace kestrava
