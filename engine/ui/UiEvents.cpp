/*
 * Polls the pointer once per Update and turns its changes into events on PointerHandler
 * components. A press runs through Press, then Move on later frames, and ends in Release or
 * Cancel, both of which finish in Clear. Two handlers are picked at the press, one for the press
 * itself and one for a possible drag, and neither is replaced by another before the press ends.
 * Hold registers this object with each of them, so a handler that goes away can call Forget and
 * leave a null slot instead of a dangling pointer. Events reach the handlers only through Deliver.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace kestrava {

// Takes this object out of the handlers' holders_ lists, so no handler keeps a pointer to a
// destroyed event system. No event is sent from here.
UiEvents::~UiEvents() {
    Hold(pressed_, nullptr);
    Hold(dragged_, nullptr);
}

void UiEvents::Awake() {
    const UiEvents* first = GetWorld().FindComponent<UiEvents>();
    if (first && first != this) {
        Log::Write(Describe() + ": '" + first->GetGameObject().name +
                   "' already runs the UI events; every tap will be handled twice");
    }
}

void UiEvents::Update() {
    const Input& input = GetInput();
    const Vec2 position = input.PointerPosition();
    if (input.PointerDown()) {
        if (pressing_) {
            Cancel();  // a release this system never saw
        }
        Press(position);
        return;
    }
    if (!pressing_) {
        return;
    }
    if (input.PointerUp()) {
        Release(position);
    } else if (input.PointerHeld()) {
        Move(position);
    } else {
        // The pointer is neither held nor released this frame, so the release was missed; the
        // press ends without a tap.
        Cancel();
    }
}

void UiEvents::OnDisable() { Cancel(); }

GameObject* UiEvents::Raycast(World& world, Vec2 screenPoint) {
    return Canvas::PointerTargetAt(world, world.GetInput().ScreenSize(), screenPoint);
}

PointerHandler* UiEvents::HandlerFor(const GameObject* element, bool forDrag) {
    // The walk starts at the element itself. On one object the first matching component wins, and
    // a disabled handler is passed over, so one further up can still take the event.
    for (const Transform* t = element ? &element->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && (!forDrag || handler->WantsDrag())) {
                return handler;
            }
        }
    }
    return nullptr;
}

void UiEvents::Press(Vec2 position) {
    GameObject* element = Raycast(GetWorld(), position);
    pressing_ = true;
    pressHit_ = element != nullptr;
    tapPossible_ = true;
    dragging_ = false;
    pressPosition_ = position;
    lastPosition_ = position;
    // One handler may fill both slots. A press on nothing leaves both null, yet pressing_ stays
    // true until the pointer comes up.
    Hold(pressed_, HandlerFor(element, false));
    Hold(dragged_, HandlerFor(element, true));
    Deliver(pressed_, &PointerHandler::OnPointerDown, "OnPointerDown", EventAt(position, {}, element));
}

void UiEvents::Move(Vec2 position) {
    const Vec2 delta = position - lastPosition_;
    lastPosition_ = position;
    if (tapPossible_) {
        const Vec2 away = position - pressPosition_;
        // Both sides are squared to spare a root. With a threshold of 10, a move of (6, 8) gives
        // 100 and is still a tap, while (8, 8) gives 128 and is not. Coming back to the start does
        // not restore the tap.
        if (away.x * away.x + away.y * away.y > dragThreshold * dragThreshold) {
            tapPossible_ = false;
            if (dragged_) {
                dragging_ = true;
                const PointerEvent data = EventAt(position, delta, nullptr);
                // Emptying the slot keeps Release from sending a second OnPointerUp. When one
                // handler has both roles it stays in the slot and gets its OnPointerUp at release.
                if (pressed_ && pressed_ != dragged_) {
                    Deliver(pressed_, &PointerHandler::OnPointerUp, "OnPointerUp", data);
                    Hold(pressed_, nullptr);
                }
                Deliver(dragged_, &PointerHandler::OnBeginDrag, "OnBeginDrag", data);
            }
        }
    }
    // The frame that begins a drag also reports its movement here. dragged_ is tested again
    // because OnBeginDrag may have destroyed the handler.
    if (dragging_ && dragged_ && (delta.x != 0.0f || delta.y != 0.0f)) {
        Deliver(dragged_, &PointerHandler::OnDrag, "OnDrag", EventAt(position, delta, nullptr));
    }
}

void UiEvents::Release(Vec2 position) {
    Move(position);  // the last movement comes before the release
    // Only a handler that is told of the release asks what is under the pointer: a press on
    // nothing (the arena behind the HUD) is let go without a look.
    GameObject* element = pressed_ || (dragging_ && dragged_) ? Raycast(GetWorld(), position) : nullptr;
    const PointerEvent data = EventAt(position, {}, element);
    // Each step below may destroy or switch off handlers; the slots are cleared when they go.
    Deliver(pressed_, &PointerHandler::OnPointerUp, "OnPointerUp", data);
    // pressed_ is read again after OnPointerUp, which may have cleared it. Handlers are compared,
    // not elements, so pressing a button's label and releasing on its background is still a tap
    // when both lead up to the same handler.
    if (tapPossible_ && pressed_ && HandlerFor(element, false) == pressed_) {
        Deliver(pressed_, &PointerHandler::OnPointerClick, "OnPointerClick", data);
    }
    if (dragging_) {
        Deliver(dragged_, &PointerHandler::OnEndDrag, "OnEndDrag", data);
    }
    Clear();
}

void UiEvents::Cancel() {
    if (!pressing_) {
        return;
    }
    const PointerEvent data = EventAt(lastPosition_, {}, nullptr);
    tapPossible_ = false;
    Deliver(pressed_, &PointerHandler::OnPointerUp, "OnPointerUp", data);
    if (dragging_) {
        Deliver(dragged_, &PointerHandler::OnEndDrag, "OnEndDrag", data);
    }
    Clear();
}

void UiEvents::Clear() {
    Hold(pressed_, nullptr);
    Hold(dragged_, nullptr);
    pressing_ = false;
    pressHit_ = false;
    tapPossible_ = false;
    dragging_ = false;
}

PointerEvent UiEvents::EventAt(Vec2 position, Vec2 delta, GameObject* element) const {
    return {position, delta, pressPosition_, element};
}

void UiEvents::Deliver(PointerHandler* handler, void (PointerHandler::*event)(const PointerEvent&),
                       const char* what, const PointerEvent& data) {
    // An empty slot gives a null cast and ends here, so callers pass slots unchecked. The enabled
    // test is made at each delivery because the handler may have been switched off since the
    // press.
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || !component->IsActiveAndEnabled()) {
        return;
    }
    GetWorld().Guard(*component, what, [&] { (handler->*event)(data); });
}

void UiEvents::Hold(PointerHandler*& slot, PointerHandler* handler) {
    if (slot == handler) {
        return;
    }
    if (slot) {
        auto& holders = slot->holders_;
        // Only one entry is erased: when both slots hold the same handler, this object is listed
        // twice and the other slot still needs its entry.
        if (auto it = std::find(holders.begin(), holders.end(), this); it != holders.end()) {
            holders.erase(it);
        }
    }
    slot = handler;
    if (slot) {
        slot->holders_.push_back(this);
    }
}

// Only the slots are cleared, not the flags: dragging_ can stay true with dragged_ null until the
// press ends, which is why Move tests both.
void UiEvents::Forget(PointerHandler& handler) {
    if (pressed_ == &handler) {
        pressed_ = nullptr;
    }
    if (dragged_ == &handler) {
        dragged_ = nullptr;
    }
}

}  // namespace kestrava
