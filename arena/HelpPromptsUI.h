#pragma once

#include <vector>

#include "engine/Component.h"

namespace kestrava {

class CanvasGroup;

// The lessons' prompts and hands, and the contest's tapping hand, go under a panel: while a panel
// holds the screen (the pause panel, the offer, the "saved" panel, the endless game-over panel)
// they are not drawn, so its words are the only ones to read and no hand points at a gesture that
// would not work; once the panel goes they show again as they were. The prompts stay switched on
// meanwhile: the lessons go on waiting for their move.
class HelpPromptsUI : public Component {
public:
    KESTRAVA_COMPONENT(HelpPromptsUI)
    // Only the picture: the prompts' fade: the pointer's hit test reads no alpha.
    bool OnlyFeedsThePicture() const override { return true; }

    std::vector<GameObject*> Prompts;  // each faded as a whole, with everything on it

    // Gives each prompt a group to fade it by.
    void Start() override;
    // Hides the prompts while a panel holds the screen, before the frame is drawn.
    void LateUpdate() override;

private:
    std::vector<CanvasGroup*> groups_;
};

}  // namespace kestrava
