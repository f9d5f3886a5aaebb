#pragma once

#include "engine/Math.h"

namespace kestrava {

// A source of scripted fingers the platform consults when it polls input: whatever puts a finger
// down, moves or lifts it here is reported to the world exactly as a touch screen would report it.
class FingerScript {
public:
    virtual ~FingerScript() = default;
    // A finger touches the screen at `position` (pixels, origin bottom left); returns its id.
    virtual int FingerDown(Vec2 position) = 0;
    // The finger moves to `position`.
    virtual void FingerMove(int fingerId, Vec2 position) = 0;
    // The finger lifts.
    virtual void FingerUp(int fingerId) = 0;
    // The screen's size in pixels.
    virtual Vec2 ScreenSize() const = 0;
};

}  // namespace kestrava
