#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

// The endless game-over panel's row of controls: the restart stands beside the share when the run
// scored and there is something to share, and in the middle of the panel when there is not, so a
// lone "Fight again" never sits off to one side of an empty place.
class EndlessGameOverUI : public Component {
public:
    KESTRAVA_COMPONENT(EndlessGameOverUI)

    GameObject* ShareControl = nullptr;    // shown only for a run that scored
    GameObject* RestartControl = nullptr;  // laid out on the panel
    Vec2 RestartBesideShare;               // the restart's place beside the share, panel units
    Vec2 RestartAlone;                     // its place with no share beside it

    // Puts the restart where the share's being shown or not asks, before the panel is drawn.
    void LateUpdate() override;
};

}  // namespace kestrava
