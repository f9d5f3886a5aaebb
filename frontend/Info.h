#pragma once

#include "engine/Component.h"

namespace kestrava {

// The info screen ("Info"), entered from the menu directly: back (its button or the back key)
// returns to the menu directly too.
class Info : public Component {
public:
    KESTRAVA_COMPONENT(Info)

    // The back key: BackToMenu.
    void Update() override;
    // Loads the menu directly (no loading screen).
    void BackToMenu();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
