#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kestrava {

// Binds an element's pointer events to operations by name, so that a scene can wire a screen's
// taps and drags to the game's operations without code: each event sends its operation, if one
// is named, as a named message without argument (receiver required) to the target. The receiving
// operations read the pointer from the input (the gallery's OnDragging reads the pointer's x).
class PointerTrigger : public Component, public PointerHandler {
public:
    KESTRAVA_COMPONENT(PointerTrigger)

    std::string onPointerDown;
    std::string onPointerUp;
    std::string onTap;        // "OnTap"
    std::string onBeginDrag;  // "OnBeginDrag"
    std::string onDrag;       // "OnDragging"
    std::string onEndDrag;    // "OnEndDrag"
    // The object that receives them; null means the trigger's own object.
    GameObject* target = nullptr;

    void OnPointerDown(const PointerEvent&) override { Send(onPointerDown); }
    void OnPointerUp(const PointerEvent&) override { Send(onPointerUp); }
    void OnPointerClick(const PointerEvent&) override { Send(onTap); }
    void OnBeginDrag(const PointerEvent&) override { Send(onBeginDrag); }
    void OnDrag(const PointerEvent&) override { Send(onDrag); }
    void OnEndDrag(const PointerEvent&) override { Send(onEndDrag); }
    // A trigger with no drag operation lets drags pass to a handler above it.
    bool WantsDrag() const override { return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty(); }

private:
    void Send(const std::string& operation) const;
};

}  // namespace kestrava
