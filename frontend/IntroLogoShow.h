#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class CanvasGroup;
class GameObject;

// Shows the studio logos one after another: each fades in over 1 s, stays StillTime seconds and
// fades out over 1 s; after the last one it sends CompleteCallback to CallbackTarget (the
// splash's "FadeBg"). With no logos the callback goes at once.
class IntroLogoShow : public Component {
public:
    KESTRAVA_COMPONENT(IntroLogoShow)

    // The seconds of each fade: always 1 (the tweens' own length); these are kept as settings.
    static constexpr float FadeSeconds = 1.0f;

    // One group per logo, whose alpha shows it; in the order they are shown.
    std::vector<CanvasGroup*> Logos;
    float FadeInTime = 1.0f;
    float FadeOutTime = 1.0f;
    // Seconds of game time each logo stays fully shown.
    float StillTime = 2.0f;
    // The message sent to CallbackTarget when every logo has been shown.
    std::string CompleteCallback;
    GameObject* CallbackTarget = nullptr;
    // The logo being shown; -1 before the first.
    int Index = -1;

    // Every logo hidden; Index -1; FadeIn.
    void Start() override;
    // Shows the next logo (a value tween 0 → 1 over 1 s), or sends the callback after the last.
    void FadeIn();
    // A value tween 1 → 0 over 1 s on the shown logo.
    void FadeOut();
    // The shown logo's alpha.
    void UpdateTween(float value);
    // Waits StillTime, then FadeOut.
    void FadeInComplete();
    // The next logo.
    void FadeOutComplete();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
