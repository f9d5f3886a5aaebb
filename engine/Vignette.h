#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace kestrava {

// A darkening of the picture's edges that a camera's renderer applies after drawing. It sits on
// the camera's object and is switched on and off by enabling the component: the camera director
// turns it on for the close shots of a strike and the slow motion of a stalemate.
class Vignette : public Component {
public:
    KESTRAVA_COMPONENT(Vignette)

    // How dark the corners get, 0 (none) to 1 (black); 0.4 a noticeable, soft frame.
    float intensity = 0.4f;
    // Width of the fall-off from the clear centre to the dark edge, 0 (a hard edge) to 1.
    float smoothness = 0.4f;
    // The colour the edges fade to.
    Color color = Color::Black();

    // What the renderer applies: the intensity limited to 0..1 while the effect is switched on
    // (enabled, on an active object), else 0. Not a number counts as 0.
    float Strength() const;
    // The smoothness limited to 0..1.
    float UsedSmoothness() const;

    // Writes a line when there is no camera on the object when it wakes (add the camera first):
    // the effect would darken nothing.
    void Awake() override;
};

}  // namespace kestrava
