/*
 * Jitters the camera about a stored rest pose, with one intensity, Si, serving as both the
 * strength and the running flag. The three message handlers only set Si and its per-frame loss Sd;
 * Update does the moving and the counting down. Awake has to run first, since it sets the
 * transform the other methods use.
 */
#include "camera/Shake2.h"

#include "camera/CameraNames.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace kestrava {

const MessageTable& Shake2::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&Shake2::Shake>(ShakeMessage),
                                        Receive<&Shake2::LongShake>(CameraNames::LongShake),
                                        Receive<&Shake2::HalfShake>(CameraNames::HalfShake),
                                    });
    return table;
}

void Shake2::Awake() {
    T = &GetTransform();
    OriginPosition = T->localPosition;
    OriginRotation = T->localRotation;
}

void Shake2::Update() {
    if (Si > 0.0f) {
        Random& random = GetRandom();
        T->localPosition = OriginPosition + random.InsideUnitSphere() * Si;
        // Noise added to the four components breaks the unit length a rotation needs, hence the
        // normalising.
        T->localRotation = NormalizeQuat(
            {OriginRotation.x + random.Range(-Si, Si), OriginRotation.y + random.Range(-Si, Si),
             OriginRotation.z + random.Range(-Si, Si), OriginRotation.w + random.Range(-Si, Si)});
        // With the defaults, 0.01 / 0.0003 = 33.3, so the 34th jittered frame takes Si below 0.
        Si -= Sd;
    } else {
        T->localPosition = OriginPosition;
        T->localRotation = OriginRotation;
    }
}

void Shake2::CaptureOriginIfIdle() {
    if (Si <= 0.0f) {
        OriginPosition = T->localPosition;
        OriginRotation = T->localRotation;
    }
}

void Shake2::Shake() {
    // Must come before Si is set, or the idle test would fail and the rest pose would not be
    // taken.
    CaptureOriginIfIdle();
    Sd = ShakeDecay;
    Si = ShakeIntensity;
}

void Shake2::LongShake() {
    CaptureOriginIfIdle();
    Si = ShakeIntensity;
    Sd = 2.0f * ShakeDecay;
}

void Shake2::HalfShake() {
    CaptureOriginIfIdle();
    // Halving both keeps their ratio, and so the length.
    Sd = 0.5f * ShakeDecay;
    Si = 0.5f * ShakeIntensity;
}

}  // namespace kestrava
