#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kestrava {

// The backdrop of a panel that holds the screen while it is up (the pause panel, an offer, a
// game-over panel, a menu): an element stretched over the whole screen, behind the panel's own box
// and controls, so the box and its controls are its children. It catches every press that misses
// the panel's controls, so nothing beneath it is pressed (give it an Image to dim what is behind);
// and while one is shown, the game's own controls leave the fingers and the keys alone
// (HoldsScreen), so a swipe made on a panel never reaches the fighter behind it.
class Backdrop : public Component, public PointerHandler {
public:
    KESTRAVA_COMPONENT(Backdrop)

    Backdrop() = default;
    ~Backdrop() override;

    // Counts itself among the backdrops its world may show.
    void Awake() override;

    // Whether a backdrop of `world` is shown now: enabled, on an object active in the hierarchy.
    static bool HoldsScreen(const World& world);

    // A drag that starts on the backdrop ends there too.
    bool WantsDrag() const override { return true; }
};

}  // namespace kestrava
