/*
 * Turns arrow presses into a step through the button list, and Confirm into a press of the chosen
 * button. The choice is kept as an index, and the chosen picture's own colour is saved while the
 * tint replaces it.
 */
#include "engine/ui/KeyboardFocus.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace kestrava {

namespace {

Image* PictureOf(Button* button) { return button ? button->GetComponent<Image>() : nullptr; }

}  // namespace

Button* KeyboardFocus::Chosen() const {
    // The list is public and may shrink after a choice, so an index past its end counts as no
    // choice.
    if (chosen_ < 0 || chosen_ >= static_cast<int>(Buttons.size())) {
        return nullptr;
    }
    return Buttons[static_cast<std::size_t>(chosen_)];
}

void KeyboardFocus::Choose(int index) {
    // The old colour goes back before the new one is saved; otherwise choosing the same button
    // again would save the tint as its own colour.
    if (Image* old = PictureOf(Chosen())) {
        old->color = chosenOldColor_;
    }
    chosen_ = index;
    if (Image* now = PictureOf(Chosen())) {
        chosenOldColor_ = now->color;
        now->color = ChosenColor.WithAlpha(now->color.a);
    }
}

void KeyboardFocus::Update() {
    for (const GameObject* over : YieldTo) {
        if (over && over->ActiveInHierarchy()) {
            return;
        }
    }
    const Input& input = GetInput();
    const int step = (input.KeyDown(Key::Down) || input.KeyDown(Key::Right)) ? 1
                     : (input.KeyDown(Key::Up) || input.KeyDown(Key::Left))  ? -1
                                                                             : 0;
    const int count = static_cast<int>(Buttons.size());
    if (step != 0 && count > 0) {
        // The next button along that takes taps; the first one at the first press.
        int next = chosen_ < 0 ? (step > 0 ? -1 : 0) : chosen_;
        for (int tried = 0; tried < count; ++tried) {
            // Adding the count keeps the index from going negative: with 4 buttons, a step back
            // from 0 gives -1, then 3.
            next = ((next + step) % count + count) % count;
            if (Buttons[static_cast<std::size_t>(next)] &&
                Buttons[static_cast<std::size_t>(next)]->IsInteractable()) {
                Choose(next);
                break;
            }
        }
    }
    // Runs after the arrows, so Confirm in the same frame presses the newly chosen button.
    if (input.KeyDown(Key::Confirm)) {
        if (Button* button = Chosen(); button && button->IsInteractable()) {
            button->Press();
        }
    }
}

}  // namespace kestrava
