#pragma once

#include "engine/Component.h"

namespace kestrava {

class Tiger;

// Sits on the tiger's model beside its animator and finds the tiger controller above it.
class TigerAnimationEventHandler : public Component {
public:
    KESTRAVA_COMPONENT(TigerAnimationEventHandler)

    Tiger* T = nullptr;  // the first Tiger on this object or an ancestor

    // Finds `T`.
    void Start() override;
};

}  // namespace kestrava
