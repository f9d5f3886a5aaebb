/*
 * Turns a running phase into one sine offset per late update, which sets both the camera's local
 * height and its roll, so the two peak together. EnableBobbing swaps only the three sway numbers
 * and leaves the phase alone, so a change of gait carries on from the same point of the wave.
 */
#include "camera/HeadBobber.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace kestrava {
namespace {

constexpr float FullTurn = 2.0f * Pi;  // 6.2831855
// Degrees of roll per unit of height offset.
constexpr float RollPerOffset = 20.0f;

}  // namespace

const MessageTable& HeadBobber::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&HeadBobber::EnableBobbing>(EnableBobbingMessage),
                                    });
    return table;
}

void HeadBobber::EnableBobbing(bool state) {
    if (state) {
        BobbingSpeed = 0.18f;
        BobbingAmount = 0.2f;
        Vertical = 0.05f;
    } else {
        BobbingSpeed = 0.02f;
        BobbingAmount = 0.05f;
        Vertical = 0.28f;
    }
}

void HeadBobber::LateUpdate() {
    float offset = 0.0f;
    if (Vertical == 0.0f) {
        Timer = 0.0f;
    } else {
        // The sway of this frame is the phase before the advance.
        const float wave = std::sin(Timer);
        // Walking, a full turn takes about 35 frames (6.283 / 0.18); standing, about 314.
        Timer += BobbingSpeed;
        if (Timer > FullTurn) {
            Timer -= FullTurn;
        }
        if (wave != 0.0f) {
            offset = wave * BobbingAmount * Clamp(std::abs(Vertical), 0.0f, 1.0f);
        }
    }
    Transform& t = GetTransform();
    t.localPosition = {t.localPosition.x, static_cast<float>(Midpoint) + offset, t.localPosition.z};
    // Replaces the whole local rotation: walking, the roll peaks at 20 * 0.01 = 0.2 degrees.
    t.localRotation = Quat::AngleAxis(RollPerOffset * offset, Vec3::Forward());
}

}  // namespace kestrava
