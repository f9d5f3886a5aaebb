#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace kestrava {

// How a filled picture shows only part of itself: the health slots and the power meter fill
// along a side, the stalemate meter round its centre.
enum class FillMethod { None, Horizontal, Vertical, Radial };

// A picture (or a plain coloured block) filling its element's rectangle.
class Image : public Component {
public:
    KESTRAVA_COMPONENT(Image)

    // The picture's name among the game's pictures ("PowerFiller"); empty draws a plain block.
    std::string picture;
    // Multiplies the picture; its alpha is the picture's own opacity (fades change only that).
    Color color = Color::White();
    // None draws the whole picture; the others draw the part the fill amount says.
    FillMethod fillMethod = FillMethod::None;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
    // bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills turn clockwise from their origin (false: anticlockwise).
    bool fillClockwise = true;
    // Whether the picture catches the pointer: a picture over a button hides it from taps (a
    // dialog's backdrop must); false lets the pointer through to what is beneath.
    bool raycastTarget = true;
    // A soft picture, with no edge or letter to keep sharp (a flash of colour, a glow, lines that
    // fade out): drawn before any sharp element of the HUD, it may be drawn as coarsely as the
    // scene is, on the scene's own picture before that is scaled up to the screen. It is then
    // under the vignette like the scene. Behind a sharp element it is drawn as any other picture.
    bool soft = false;
    // A soft picture that belongs with the background a layered camera softens (lines that
    // gather the eye on the fighters): while a camera draws its focus layer over a softened
    // background, the picture goes on that background once it is softened, at the blur's size,
    // under the focus layer. Only pictures at the very start of the HUD, ahead of every other,
    // go there; with no softened background, or behind another picture, it is drawn as `soft`
    // says.
    bool underFocusLayer = false;

    // The shown part, 0 (nothing) to 1 (all; the default).
    float FillAmount() const { return fillAmount_; }
    // Sets the shown part, kept within [0, 1]: 1.3 shows all of it, NaN nothing.
    void SetFillAmount(float amount);
    // The picture's own opacity, 0..1, leaving its colour as it is.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The colour to draw with: `color` with its alpha multiplied by the group alpha above it.
    Color DrawnColor() const;

    // The part of `full` (the element's screen rectangle) a horizontal or vertical fill shows;
    // `full` itself for the other methods.
    Rect FilledRect(const Rect& full) const;
    // A radial fill's pie: where it starts and how far it turns, in degrees anticlockwise from
    // the right (a clockwise sweep is negative); a full turn is ±360.
    struct Sweep {
        float startDegrees = -90.0f;
        float sweepDegrees = -360.0f;
    };
    Sweep RadialSweep() const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace kestrava
