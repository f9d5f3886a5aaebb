#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace kestrava {

// The event system of a screen of UI: it turns the primary pointer into taps and drags of UI
// elements. A scene that has controls adds one (only one), best as its first component so that
// controls act before the game's own updates read the pointer; it does its work in its Update,
// every frame whatever the time scale (the pause panel's buttons work while the game is frozen).
//
// When the pointer goes down, the topmost element under it that catches the pointer is found
// (drawing order: later root canvases by sort order, later children on top); elements that are
// inactive, under a disabled canvas, or under a group that lets the pointer through are passed
// over, while a picture that catches the pointer hides everything beneath it. The nearest enabled
// PointerHandler on that element or above it gets OnPointerDown, and later OnPointerUp. If the
// pointer comes up on an element of the same handler, never having moved more than
// `dragThreshold` pixels from where it went down, that is a tap: OnPointerClick. Moving further
// turns the press into a drag of the nearest handler that wants drags: OnBeginDrag (the press's
// handler, if another, gets its OnPointerUp then and no tap), OnDrag every frame the pointer moves,
// OnEndDrag at release. Handlers that are destroyed, disabled or deactivated meanwhile hear no more.
// A handler may destroy any object with World::Destroy; destroying the event system's own object
// at once (DestroyImmediate) from inside a handler is not allowed, as with any component.
class UiEvents : public Component {
public:
    KESTRAVA_COMPONENT(UiEvents)

    UiEvents() = default;
    ~UiEvents() override;

    // How far the pointer may move, in pixels, before a press becomes a drag; typically 10.
    float dragThreshold = 10.0f;

    // Writes a log line when another event system is already running.
    void Awake() override;
    void Update() override;
    // Cancels a press in progress: its handlers get OnPointerUp and OnEndDrag, no tap.
    void OnDisable() override;

    // Whether the pointer is down and went down on a UI element (game input can leave it alone).
    bool PressOnElement() const { return pressing_ && pressHit_; }
    // Whether a drag is in progress.
    bool Dragging() const { return dragging_; }

    // The topmost active element under `screenPoint` (pixels) that catches the pointer; null
    // over nothing. Uses the screen size the input reports.
    static GameObject* Raycast(World& world, Vec2 screenPoint);
    // The nearest enabled handler on `element` or above it (for drags, one that wants them).
    static PointerHandler* HandlerFor(const GameObject* element, bool forDrag);

private:
    friend class PointerHandler;

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void Clear();
    PointerEvent EventAt(Vec2 position, Vec2 delta, GameObject* element) const;
    void Deliver(PointerHandler* handler, void (PointerHandler::*event)(const PointerEvent&),
                 const char* what, const PointerEvent& data);
    // Points `slot` at `handler`, registering with it so that its destruction clears the slot.
    void Hold(PointerHandler*& slot, PointerHandler* handler);
    // Called by a handler that is going away.
    void Forget(PointerHandler& handler);

    PointerHandler* pressed_ = nullptr;  // the handler the press went down on
    PointerHandler* dragged_ = nullptr;  // the handler a drag would go to
    bool pressing_ = false;
    bool pressHit_ = false;     // the press went down on an element
    bool tapPossible_ = false;  // not yet moved beyond the threshold
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace kestrava
