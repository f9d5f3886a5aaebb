/*
 * Computes the shift, scale and opacity of a self-moving HUD piece from the time alone. At keeps
 * no state and changes nothing, so applying the result is up to the caller.
 */
#include "engine/ui/UiMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace kestrava {

namespace {

constexpr float TwoPi = 2.0f * Pi;

// Rounding down, not towards zero, keeps negative values in the cycle: -0.25 gives 0.75.
float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

}  // namespace

UiMotion::Nudge UiMotion::At(double realTime) const {
    Nudge nudge;
    const auto time = static_cast<float>(realTime);
    switch (kind) {
        case UiMotionKind::Tap: {
            float phase = Fraction(realTime);
            if (const Animator* animator = GetGameObject().GetComponent<Animator>();
                animator && animator->Graph()) {
                phase = Fraction(static_cast<double>(animator->NormalizedTime()));
            }
            // The negative half of the sine is cut off, so the finger presses for half the cycle
            // and rests for the other: phase 0.25 gives scale 0.85 and shift -18, phase 0.75 gives
            // no change.
            const float press = std::max(0.0f, std::sin(TwoPi * phase));
            nudge.scale = 1.0f - 0.15f * press;
            nudge.shift.y = -18.0f * press;
            break;
        }
        case UiMotionKind::SwipeUp: {
            const float t = Fraction(realTime / 1.4);
            // Rises from -100 to 160, fast at first: halfway through the 1.4 seconds it is already
            // at 95. The fade takes the last fifth, so t = 0.9 gives an alpha of about 0.5.
            nudge.shift.y = -100.0f + 260.0f * (1.0f - (1.0f - t) * (1.0f - t));
            nudge.alpha = t < 0.8f ? 1.0f : (1.0f - t) / 0.2f;
            break;
        }
        case UiMotionKind::SwipeSides:
            nudge.shift.x = 220.0f * std::sin(TwoPi * time / 1.6f);
            break;
        case UiMotionKind::Pulse:
            nudge.scale = 1.0f + 0.06f * std::sin(TwoPi * time * 1.5f);
            break;
    }
    return nudge;
}

}  // namespace kestrava
