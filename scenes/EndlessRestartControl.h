#pragma once

#include <vector>

#include "engine/Component.h"

namespace kestrava {

// The restart control of the endless game-over panel: one tap hides the panel (which brings
// time back) and starts the run over in place. A button calls one operation; this one calls both.
class EndlessRestartControl : public Component {
public:
    KESTRAVA_COMPONENT(EndlessRestartControl)

    GameObject* ArenaObject = nullptr;     // carries the arena
    GameObject* DirectorObject = nullptr;  // carries the camera director
    // The last run's marks on the screen (claw, bite, slashes), stopped with the game under the
    // panel: they go with it, so the new run starts on a clean screen.
    std::vector<GameObject*> ClearOnRestart;

    // Hides the game-over panel and the last run's marks, then restarts the run.
    virtual void OnRestartClick();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
