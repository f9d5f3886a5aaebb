/*
 * Turns a tap, or a call from code, into a named message once the button's state allows it.
 */
#include "engine/ui/Button.h"

#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(GetGameObject());
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    // Logged and reported as not sent, so an unbound button shows up in the log.
    if (operation.empty()) {
        Log::Write(Describe() + " was tapped but is bound to no operation");
        return false;
    }
    GameObject& receiver = target ? *target : GetGameObject();
    receiver.SendMessage(operation);
    return true;
}

}  // namespace kestrava
