#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class FingerScript;

// A player's finger on the screens outside a match: after a pause to look, it taps the first
// button it can see that calls one of `Operations` (in their order of preference), through the
// same scripted fingers as the bot's, so the menu hears a tap exactly as from a person.
class ButtonPresser : public Component {
public:
    KESTRAVA_COMPONENT(ButtonPresser)

    FingerScript* Fingers = nullptr;      // where the taps go; nothing happens without one
    std::vector<std::string> Operations;  // e.g. "StartNormalMode", then "PlayButtonClicked"
    float LookTime = 1.0f;                // real seconds before each tap
    int Presses = 0;                      // taps made

    void Update() override;
    // Lifts a finger still down.
    void OnDisable() override;

private:
    int finger_ = -1;
    float waited_ = 0.0f;
};

}  // namespace kestrava
