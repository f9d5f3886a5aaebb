#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

// The head bob: sits on the main camera and sways it up and down with a slight roll, faster and
// smaller while the hero walks. It advances per frame, not per second. While enabled it holds the
// camera's local height at `Midpoint` plus the sway, whatever height the scene gave it.
class HeadBobber : public Component {
public:
    KESTRAVA_COMPONENT(HeadBobber)
    // Only the picture: the sway of the camera.
    bool OnlyFeedsThePicture() const override { return true; }

    // The message the camera director sends with true when the hero starts walking, false otherwise.
    static constexpr std::string_view EnableBobbingMessage = "EnableBobbing";

    // Phase of the sway, radians, kept in [0, 2π].
    float Timer = 0.0f;
    // Phase advance per frame, radians: 0.18 walking, 0.02 otherwise.
    float BobbingSpeed = 0.18f;
    // Sway amplitude factor: 0.2 walking, 0.05 otherwise.
    float BobbingAmount = 0.2f;
    // Rest local height of the camera.
    int Midpoint = 0;
    // Second amplitude factor (its size up to 1 counts): 0.05 walking, 0.28 otherwise; 0 stops the sway.
    float Vertical = 0.1f;

    // Picks the walking sway (true: fast, amplitude 0.01) or the standing one (false: slow, 0.014).
    virtual void EnableBobbing(bool state);
    // Advances the sway one frame and sets the camera's local height and roll.
    void LateUpdate() override;

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
