#pragma once

#include "engine/Component.h"

namespace kestrava {

struct Material;

// Scrolls the picture of its object's material upwards with the game clock. The material is the
// renderer's shared one, so every object that shares it scrolls together, and all of them stand
// at the same offset whenever they were activated.
class TextureScroller : public Component {
public:
    KESTRAVA_COMPONENT(TextureScroller)

    // The shared material of the renderer on the own object, taken when created.
    Material* M = nullptr;
    // Picture heights per second of game time.
    float ScrollSpeed = 1.0f;

    // Takes the renderer's shared material.
    void Awake() override;
    // Puts the picture back at offset (0, 0).
    void OnEnable() override;
    // Sets the offset to (0, game time since the start × ScrollSpeed).
    void Update() override;
};

}  // namespace kestrava
