#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace kestrava {

class Text;

// A one-line field the player types into (a name): it takes the typed text while it is enabled
// on an active object, shows it on its label with a blinking caret, keeps at most
// `characterLimit` characters (UTF-8 code points, so "é" counts once), and on Enter sends
// `submitOperation` with the text to its target; Escape sends `cancelOperation` when one is set.
// Backspace takes off the last character. It asks the platform for typing while it is on (the
// desktop turns SDL's text input on, which brings up a touch screen's keyboard).
class TextInput : public Component {
public:
    KESTRAVA_COMPONENT(TextInput)

    // Characters kept; typing beyond them is dropped. Typically 24.
    std::size_t characterLimit = 24;
    // The label that shows the text and the caret; it must outlive the field.
    Text* label = nullptr;
    // Shown on the label, after the caret, while the field is empty ("Your name").
    std::string placeholder;
    // The operations sent on Enter (with the text, a string) and on Escape (no argument); empty
    // sends nothing. Receivers are required.
    std::string submitOperation;
    std::string cancelOperation;
    // The object that receives them; null means the field's own object.
    GameObject* target = nullptr;
    // Seconds of real time the caret is shown, then hidden; it blinks whatever the time scale.
    float caretBlinkSeconds = 0.5f;

    // The text typed so far, UTF-8.
    const std::string& Value() const { return value_; }
    // Replaces the text (capped and cleaned as typing is).
    void SetValue(std::string_view text);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // `text` with anything that is not well-formed UTF-8 or is a control character left out, and
    // cut after `limit` code points.
    static std::string Clean(std::string_view text, std::size_t limit);
    // The number of code points in well-formed UTF-8 text.
    static std::size_t CodePoints(std::string_view text);

private:
    void Show();

    std::string value_;
    double caretStart_ = 0.0;
};

}  // namespace kestrava
