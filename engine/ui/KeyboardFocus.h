#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace kestrava {

class Button;
class GameObject;

// Lets the keyboard work a screen's buttons: the arrows choose one of `Buttons` (up or left the
// one before, down or right the one after, round the ends) and Confirm presses it, as a tap would.
// Nothing is chosen until an arrow is pressed, so a screen worked by the pointer looks as it was
// made; the chosen button's picture is tinted with `ChosenColor` and gets its own colour back when
// the choice moves on. Buttons that take no taps now (hidden, switched off) are passed over.
// While any object of `YieldTo` is active (a prompt over the menu, with a focus of its own), this
// one leaves the keys alone; a focus on a hidden prompt keeps its choice for the next showing.
class KeyboardFocus : public Component {
public:
    KESTRAVA_COMPONENT(KeyboardFocus)

    // The buttons in the order the arrows go through them.
    std::vector<Button*> Buttons;
    std::vector<GameObject*> YieldTo;
    // The tint of the chosen button: a warm gold that reads on dark and light pictures alike.
    Color ChosenColor{1.0f, 0.8f, 0.3f, 1.0f};

    void Update() override;

    // The chosen button, or null before the first arrow.
    Button* Chosen() const;

private:
    void Choose(int index);
    int chosen_ = -1;
    Color chosenOldColor_;
};

}  // namespace kestrava
