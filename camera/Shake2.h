#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Transform;

// The shake: sits on the main camera and jitters it about its rest pose with an intensity that
// falls by a fixed amount every frame (a per-frame effect: 34 frames with the defaults). A shake
// asked for while one runs keeps the earlier rest pose and starts the intensity again, so the
// camera always comes back to where it was before the first shake.
class Shake2 : public Component {
public:
    KESTRAVA_COMPONENT(Shake2)

    // The message the camera director's hurt and stalemate effects send; it reaches Shake.
    static constexpr std::string_view ShakeMessage = "Shake";

    // Intensity a normal shake loses per frame.
    float ShakeDecay = 0.0003f;
    // Starting intensity of a normal shake: the largest jitter, in local units.
    float ShakeIntensity = 0.01f;
    // Rest local pose the shake jitters about and returns to.
    Vec3 OriginPosition;
    Quat OriginRotation;
    // Decay and intensity of the running shake; it runs while Si is above 0.
    float Sd = 0.0f;
    float Si = 0.0f;
    // The component's own object (the main camera), taken when it is created.
    Transform* T = nullptr;

    // Takes the own object and its local pose as the rest pose.
    void Awake() override;
    // Jitters the camera while a shake runs, else holds it at the rest pose.
    void Update() override;
    // A normal shake: ShakeIntensity falling by ShakeDecay per frame (34 frames).
    virtual void Shake();
    // A shake at full intensity that runs out twice as fast (17 frames).
    virtual void LongShake();
    // A shake at half intensity falling half as fast (34 frames).
    virtual void HalfShake();

    const MessageTable& Messages() const override;

private:
    // A shake that starts from rest takes the camera's current local pose as the rest pose.
    void CaptureOriginIfIdle();
};

}  // namespace kestrava
