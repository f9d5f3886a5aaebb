#include "platform/desktop/render/HudMotion.h"

#include <utility>

namespace kestrava {

HudMotion HudMotionOf(std::string_view objectName) {
    // The hands tap or swipe the gesture their lesson teaches; a full power meter's glow breathes.
    static constexpr std::pair<std::string_view, HudMotion> motions[] = {
        {"TapIcon", HudMotion::Tap},
        {"WalkLeftHand", HudMotion::Tap},
        {"WalkRightHand", HudMotion::Tap},
        {"AttackHelpHand", HudMotion::SwipeUp},
        {"DodgeHelpHand", HudMotion::SwipeSides},
        {"PowerGlow", HudMotion::Pulse},
    };
    for (const auto& [name, motion] : motions) {
        if (name == objectName) {
            return motion;
        }
    }
    return HudMotion::None;
}

}  // namespace kestrava
