#pragma once

#include <vector>

#include "engine/Math.h"

namespace kestrava {

class GameObject;
class UiEvents;

// What the pointer did, as a UI element hears of it. Positions are screen pixels, origin bottom
// left, as the input reports them; convert to canvas units with Canvas::ScreenToCanvas.
struct PointerEvent {
    Vec2 position;                  // where the pointer is now
    Vec2 delta;                     // how far it moved since the last frame (drags)
    Vec2 pressPosition;             // where it went down
    GameObject* element = nullptr;  // the topmost element under it now (null over nothing); valid
                                    // only during the call
};

// The pointer events a UI component can take. A component (a Button, a gallery's drag area)
// implements this beside Component; the event system finds, for the topmost element under the
// pointer, the nearest enabled handler on that element or above it and tells it:
//   OnPointerDown  the pointer went down on it;
//   OnPointerUp    the pointer that went down on it came up (wherever it is now);
//   OnPointerClick a tap: down and up on it without moving further than the drag threshold;
//   OnBeginDrag, OnDrag, OnEndDrag  a press that moved further than the threshold, every frame
//                  it moves, and its release. Drags go to the nearest handler that wants them.
class PointerHandler {
public:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = delete;
    PointerHandler& operator=(const PointerHandler&) = delete;
    virtual ~PointerHandler();

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Whether drags starting on this handler go to it; false passes them to a handler above
    // (a button inside a draggable gallery lets the gallery be dragged).
    virtual bool WantsDrag() const { return true; }

private:
    friend class UiEvents;
    // The event systems holding this handler in a press or a drag; told when it goes.
    std::vector<UiEvents*> holders_;
};

}  // namespace kestrava
