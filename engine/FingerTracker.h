#pragma once

#include <map>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace kestrava {

// The fingers on the screen between two frames, and what a touch screen reports of them at each
// frame: Began, then Moved or Stationary, then Ended or Canceled, with the movement since the last
// frame; the first finger down drives the primary pointer. A finger begins where it touched down,
// and one put down and lifted between two frames still begins in one frame and ends in the next
// with all its way from the touch-down point as its movement, so neither a quick tap nor a flick
// is lost. Every backend (scripted fingers, real touches, the mouse as a finger) reports through
// one of these.
class FingerTracker {
public:
    // A finger touches at `position` (pixels, origin bottom left); returns its id.
    int Down(Vec2 position);
    // The finger moves; a finger already lifted stays where it was lifted.
    void Move(int fingerId, Vec2 position);
    // The finger lifts.
    void Up(int fingerId);
    // The system takes the touch away.
    void Cancel(int fingerId);
    // Every finger is taken away.
    void CancelAll();
    // Writes this frame's touches and the primary pointer into `input`, and forgets the fingers
    // whose end it reported.
    void Report(Input& input);

private:
    struct Finger {
        Vec2 position;
        Vec2 reported;  // position reported in the last frame; the touch-down point until then
        bool began = true;
        bool lifted = false;
        bool canceled = false;
    };

    std::map<int, Finger> fingers_;
    std::vector<int> order_;  // finger ids in order of touching
    int nextFingerId_ = 0;
    // Report's lists, kept so that a frame with fingers down allocates nothing.
    std::vector<Touch> touches_;
    std::vector<int> gone_;
};

}  // namespace kestrava
