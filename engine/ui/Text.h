#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {

// Where a label's lines sit inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label drawn in its element's rectangle ("v1.2.0.210712", a score).
class Text : public Component {
public:
    KESTRAVA_COMPONENT(Text)

    std::string text;
    // The font's name among the game's fonts; empty is the game's own font.
    std::string font;
    // Height of a line in reference units; typically 40 to 120 on the 1080-unit-high canvas.
    int fontSize = 40;
    // The label's colour; its alpha fades the label (the score's flaring copy fades by it).
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Labels let the pointer through unless asked to catch it (a label on a button passes its
    // taps to the button whichever way, being part of it).
    bool raycastTarget = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The colour to draw with: `color` with its alpha multiplied by the group alpha above it.
    Color DrawnColor() const {
        return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(GetGameObject()));
    }
};

}  // namespace kestrava
