#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

class Image;

// Fades a picture out linearly, on the message "StartFade" (the splash screen) or by itself a
// while after each activation (the black flash). Each activation shows the picture again at the
// opacity it was made with, so a flash that hides itself replays in full when shown again.
class ImageFadeToBlack : public Component {
public:
    KESTRAVA_COMPONENT(ImageFadeToBlack)

    // The message that starts the fade.
    static constexpr std::string_view StartFadeMessage = "StartFade";

    // The picture faded, found on the own object when created.
    Image* I = nullptr;
    // The fade is running.
    bool IsFading = false;
    // Elapsed fade time, seconds of game time.
    float CurrentTime = 0.0f;
    // The opacity restored at every activation: the picture's own when created.
    float OldAlpha = 1.0f;
    // Length of the fade, seconds of game time.
    float FadeTime = 1.0f;
    // Start the fade by itself AutoFadeTime seconds after each activation.
    bool AutoFade = false;
    float AutoFadeTime = 1.0f;
    // Hide the object when the fade reaches alpha 0.
    bool DisableOnFadeOut = false;

    // Finds the picture and remembers its opacity.
    void Awake() override;
    // Stops any fade, restores the remembered opacity and starts CheckAutoFade.
    void OnEnable() override;
    // With AutoFade, waits AutoFadeTime seconds of game time and starts the fade; else ends at once.
    virtual Routine CheckAutoFade();
    // Starts the fade.
    virtual void StartFade();
    // While fading: alpha = 1 − elapsed / FadeTime (from 1, whatever the remembered opacity),
    // hiding the object at 0 when DisableOnFadeOut is set.
    void Update() override;

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
