#pragma once

#include "engine/Component.h"

namespace kestrava {

class GameObject;

// The word that ends a normal match: once the match's HUD has been put away (the end-of-match
// display has begun), it shows the victory word when the hero still stands and the defeat word
// when it fell, once per match. The words come in by their own appear widget.
class EndOfMatchBanner : public Component {
public:
    KESTRAVA_COMPONENT(EndOfMatchBanner)

    // A piece of the HUD the end of the match hides; its going is the cue.
    GameObject* MatchHud = nullptr;
    // The scene's victory and defeat words, hidden until the end.
    GameObject* WinText = nullptr;
    GameObject* LoseText = nullptr;
    // The sound player of the defeat's sting, sent "Play" with the defeat word (none: silence).
    GameObject* LoseSound = nullptr;
    // One of them has been shown.
    bool Shown = false;

    // Shows the right word on the frame the HUD has gone.
    void Update() override;
};

}  // namespace kestrava
