#pragma once

#include "engine/Component.h"

namespace kestrava {

// Starts a fresh endless match: at its scene start it loads "Endless" directly, without the
// loading screen.
class EndlessComplete : public Component {
public:
    KESTRAVA_COMPONENT(EndlessComplete)

    // Loads the "Endless" scene.
    void Start() override;
};

}  // namespace kestrava
