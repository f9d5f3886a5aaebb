#pragma once

#include "engine/Component.h"

namespace kestrava {

class GameObject;

// The first scene of the game: it keeps the screen awake, draws the game at three quarters of
// the screen's resolution, makes the save store ready and, once the studio logos have been shown
// (IntroLogoShow calls FadeBg), fades its background and goes to the menu a second later.
// Holding a finger, the mouse button or a key on the splash skips straight to the menu.
class Splash : public Component {
public:
    KESTRAVA_COMPONENT(Splash)

    // The fraction of the screen's width and height the game is drawn at.
    static constexpr float RenderingScale = 0.75f;
    // Seconds of game time from the start of the background's fade to the menu.
    static constexpr float MenuDelay = 1.0f;

    // The background that fades out after the logos (it answers "StartFade").
    GameObject* Bg = nullptr;
    // Debug switch: wipes the save file at start. Off in the shipped scene.
    bool DeleteSaves = false;

    // The screen never sleeps; the rendering scale; the debug wipe; Common::Init.
    void Start() override;
    // While the pointer (or a finger, or a key) is held, SwitchToMenu.
    void Update() override;
    // Fades the background and goes to the menu MenuDelay seconds later.
    void FadeBg();
    // Goes to the menu through the loading screen. Only the first call counts: holding the
    // pointer asks every frame, and the fade asks again a second later.
    void SwitchToMenu();
    // Whether the switch to the menu has been asked for.
    bool Switching() const { return switching_; }

    const MessageTable& Messages() const override;

private:
    bool switching_ = false;
};

}  // namespace kestrava
