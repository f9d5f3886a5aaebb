/*
 * Runs an endless exchange between two sides. Each Animate method shows a hand and lights its
 * zone; the end of that hand's animation calls the matching Complete method, which fades the zone
 * and starts the other side. The pace is thus set by the hands' animations, not by the tweens.
 */
#include "arena/WalkTutorialButton.h"

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace kestrava {

namespace {
// A zone lights up to this opacity: the hint is a faint glow.
constexpr float LitAlpha = 0.1f;
constexpr float LightSeconds = 0.5f;
constexpr float FadeSeconds = 0.1f;
}  // namespace

void WalkTutorialButton::OnEnable() {
    // Clears what an interrupted round may have left lit or showing, so that only the right side
    // is active at the start.
    LeftSquare->SetAlpha(0.0f);
    RightSquare->SetAlpha(0.0f);
    LeftHand->SetActive(false);
    RightHand->SetActive(false);
    AnimateRight();
}

void WalkTutorialButton::AnimateRight() {
    RightHand->SetActive(true);
    Tween::Value(GetGameObject(), 0.0f, LitAlpha, LightSeconds).OnUpdate(ArenaNames::UpdateRight);
}

void WalkTutorialButton::AnimateLeft() {
    LeftHand->SetActive(true);
    Tween::Value(GetGameObject(), 0.0f, LitAlpha, LightSeconds).OnUpdate(ArenaNames::UpdateLeft);
}

void WalkTutorialButton::UpdateRight(float v) { RightSquare->SetAlpha(v); }

void WalkTutorialButton::UpdateLeft(float v) { LeftSquare->SetAlpha(v); }

void WalkTutorialButton::RightHandAnimationComplete() {
    RightHand->SetActive(false);
    // The fade starts from the full lit value, whatever the zone shows now, so the animation
    // should last at least as long as the lighting.
    Tween::Value(GetGameObject(), LitAlpha, 0.0f, FadeSeconds).OnUpdate(ArenaNames::UpdateRight);
    // The left side starts while the right zone is still fading. The two tweens send different
    // update messages, so each changes only its own zone.
    AnimateLeft();
}

void WalkTutorialButton::LeftHandAnimationComplete() {
    LeftHand->SetActive(false);
    Tween::Value(GetGameObject(), LitAlpha, 0.0f, FadeSeconds).OnUpdate(ArenaNames::UpdateLeft);
    AnimateRight();
}

const MessageTable& WalkTutorialButton::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&WalkTutorialButton::UpdateRight>(ArenaNames::UpdateRight),
            Receive<&WalkTutorialButton::UpdateLeft>(ArenaNames::UpdateLeft),
            Receive<&WalkTutorialButton::RightHandAnimationComplete>(ArenaNames::RightHandAnimationComplete),
            Receive<&WalkTutorialButton::LeftHandAnimationComplete>(ArenaNames::LeftHandAnimationComplete),
        });
    return table;
}

}  // namespace kestrava
