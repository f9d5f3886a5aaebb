#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace kestrava {

// While its object is active, the light over the whole scene is tinted by `color` (the
// stalemate's deep red); the HUD is not.
class SceneTint : public Component {
public:
    KESTRAVA_COMPONENT(SceneTint)

    Color color = Color::White();
};

}  // namespace kestrava
