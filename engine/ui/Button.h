#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kestrava {

// A control bound to an operation: a tap on it sends the operation as a named message (no
// argument, receiver required) to its target. The button is what catches the tap when it is the
// nearest handler at or above the element tapped; give its object an Image to give it an area
// that catches the pointer, or it catches by its own rectangle.
class Button : public Component, public PointerHandler {
public:
    KESTRAVA_COMPONENT(Button)

    // The operation a tap calls ("PlayButtonClicked").
    std::string operation;
    // The object that receives it; null means the button's own object. It must outlive the button.
    GameObject* target = nullptr;
    // False makes the button ignore taps (it still catches them, so nothing beneath gets them).
    bool interactable = true;

    // Interactable, enabled on an active object, and no group above switches it off.
    bool IsInteractable() const;
    // What a tap does, callable by code too (a key that does what the button does): sends the
    // operation when the button is interactable. Returns whether it was sent.
    bool Press();

    void OnPointerClick(const PointerEvent&) override { Press(); }
    bool WantsDrag() const override { return false; }
};

}  // namespace kestrava
