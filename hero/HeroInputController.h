#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class HeroScript;

// Turns the player's fingers and arrow keys into the hero's four verbs: walk left or right while
// a finger is held still on that half of the screen, stop when it lifts, strike with an upward
// swipe and dodge with a sideways one. It reads only the engine's input model, so a touch screen,
// a mouse acting as one finger and scripted fingers in tests take the same path. The hero's
// states turn its three switches on and off through the arena's reference to it.
class HeroInputController : public Component {
public:
    KESTRAVA_COMPONENT(HeroInputController)

    HeroScript* H = nullptr;          // the hero on the same object, found at scene start
    bool Enabled = false;             // master switch: while off nothing is read; on at scene start
    bool MovementEnabled = false;     // walking by holding and striking are allowed
    bool SwipeDodgeEnabled = false;   // dodging by a sideways swipe or an arrow key is allowed
    int LastTouchId = -1;             // finger id of the tracked touch; -1 when none
    float DownTime = 0.0f;            // game seconds the tracked touch has stayed still
    Vec2 TouchDownPos;                // screen pixels where the tracked touch was first seen
    bool TouchDownTriggered = false;  // the tracked touch's hold has fired (once per touch)
    bool SwipeStarted = false;        // the tracked touch moved a pixel or more in one frame

    // Finds the hero and switches input on.
    void Start() override;
    // Keys, then the last-listed touch: tracking, hold after 0.1 s still, swipe past 0.3 inch,
    // judged in every frame it moves and at the lift. While a panel holds the game nothing is read.
    void Update() override;
    // Master switch; the hero stops walking on the spot either way.
    virtual void SetEnabled(bool s);
    // Walking and striking; forgets the tracked touch so a held finger starts afresh.
    virtual void SetMovementEnabled(bool s);
    // Dodging.
    virtual void SetSwipeDodgeEnabled(bool s);
    // Arrow keys: left/right walk (right wins) and dodge, up strikes.
    virtual void ProcessKeyboardControls();
    // The hold fired: walk towards the half of the screen the finger is on.
    virtual void HoldingDown();
    // A swipe of unit `direction` (z 0): strike within 30 degrees of up, dodge within 30 of sideways.
    virtual void ProcessSwipe(Vec3 direction);

private:
    // A panel holds the game (Arena::PanelHoldsGame): nothing is read, the tracked touch is let go.
    void ReleaseToPanel();
    // Counts stillness towards the 0.1 s hold; `logHold` writes "HoldingDown" when it fires.
    void HoldStill(bool logHold);
    // The tracked touch moved a pixel or more to `position`: it is a swipe from now on, judged
    // once it is more than 0.3 inch from where it touched down.
    void Swiping(Vec2 position);
};

}  // namespace kestrava
