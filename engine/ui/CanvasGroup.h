#pragma once

#include "engine/Component.h"

namespace kestrava {

// A group setting for a UI object and everything below it: a common opacity (the hurt overlay
// fades as one), whether its controls respond, and whether it catches the pointer at all. Only an
// enabled group counts; groups nest by multiplying their alphas and and-ing their switches.
class CanvasGroup : public Component {
public:
    KESTRAVA_COMPONENT(CanvasGroup)

    // Opacity multiplied into everything on and below this object: 1 opaque, 0 invisible. Read
    // through Alpha(), which keeps it within [0, 1].
    float alpha = 1.0f;
    // False switches off every button below (they still catch the pointer; a tap does nothing).
    bool interactable = true;
    // False lets the pointer through this object and everything below it to what lies beneath.
    bool blocksRaycasts = true;

    // `alpha` limited to [0, 1] (NaN counts as 0).
    float Alpha() const;

    // The product of the alphas of the enabled groups on `object` and above it; 1 with none.
    static float EffectiveAlpha(const GameObject& object);
    // Whether no enabled group on `object` or above it switches its controls off.
    static bool Interactable(const GameObject& object);
    // Whether no enabled group on `object` or above it lets the pointer through.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace kestrava
