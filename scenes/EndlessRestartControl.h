#pragma once

#include "engine/Component.h"

namespace kestrava {

// The restart control of the endless game-over panel: one tap hides the panel (which brings
// time back) and starts the run over in place. A button calls one operation; this one calls both.
class EndlessRestartControl : public Component {
public:
    KESTRAVA_COMPONENT(EndlessRestartControl)

    GameObject* ArenaObject = nullptr;     // carries the arena
    GameObject* DirectorObject = nullptr;  // carries the camera director

    // Hides the game-over panel, then restarts the run.
    virtual void OnRestartClick();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
