#pragma once

#include "engine/Component.h"

namespace kestrava {

// The loading scene's one piece of logic: 1 s of game time after the scene starts, load the
// scene that Common remembers (read at that moment, so the latest request wins).
class Loading : public Component {
public:
    KESTRAVA_COMPONENT(Loading)

    void Start() override;

private:
    Routine LoadNextScene();
};

}  // namespace kestrava
