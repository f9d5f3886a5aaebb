/*
 * Alternates between pressing and lifting one scripted finger: an update that finds a matching
 * button puts the finger down at its centre, and the next one lifts it and restarts the wait.
 * `finger_` carries this state between updates, with -1 meaning that no finger is down.
 */
#include "bot/ButtonPresser.h"

#include "engine/FingerScript.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace kestrava {

namespace {

// The first button calling `operation` that is on the screen and takes taps, or null.
const Button* Visible(const World& world, const std::string& operation, Vec2 screen) {
    for (const auto& object : world.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        const Button* button = object->GetComponent<Button>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (button && rect && button->operation == operation && button->IsInteractable() &&
            rect->ScreenRect(screen).Width() > 0.0f) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void ButtonPresser::Update() {
    if (!Fingers) {
        return;
    }
    if (finger_ >= 0) {
        Fingers->FingerUp(finger_);
        finger_ = -1;
        waited_ = 0.0f;
        return;
    }
    // Unscaled time, so the wait still runs out while the time scale is 0, as behind the endless
    // game-over panel.
    waited_ += Clock().unscaledDeltaTime;
    if (waited_ < LookTime) {
        return;
    }
    const Vec2 screen = Fingers->ScreenSize();
    // Preference beats object order. With no match `waited_` stays past `LookTime`, so the search
    // repeats every update until a button appears.
    for (const std::string& operation : Operations) {
        if (const Button* button = Visible(GetWorld(), operation, screen)) {
            finger_ = Fingers->FingerDown(button->GetComponent<RectTransform>()->ScreenRect(screen).Center());
            ++Presses;
            return;
        }
    }
}

void ButtonPresser::OnDisable() {
    if (finger_ >= 0 && Fingers) {
        Fingers->FingerUp(finger_);
    }
    finger_ = -1;
}

}  // namespace kestrava
