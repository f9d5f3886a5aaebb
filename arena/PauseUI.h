#pragma once

#include "engine/Component.h"

namespace kestrava {

// The pause panel's controls: continue resumes the match at the time scale it was paused at; exit
// returns to the menu through the loading screen at normal speed, so that its wait runs.
class PauseUI : public Component {
public:
    KESTRAVA_COMPONENT(PauseUI)

    // Resumes the match (the "saved" panel's resume control does the same).
    virtual void OnContinueClick();
    // Time scale 1, then the menu through the loading screen.
    virtual void OnExitClick();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
