/*
 * Plays the popup as a chain in which each tween's completion message starts the next stage:
 * OnEnable resets and calls ScaleUp, ScaleDone begins the flight, and MoveDone ends it. The tweens
 * reach these methods by name, through the table in Messages.
 */
#include "arena/LocketPopup.h"

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace kestrava {

namespace {
constexpr float PopSeconds = 0.5f;
constexpr float FlightSeconds = 0.5f;
// The locket arrives at half its size.
constexpr float ArrivalScale = 0.5f;
}  // namespace

void LocketPopup::Awake() {
    T = &GetTransform();
    op = T->Position();
}

void LocketPopup::OnEnable() {
    // The last flight left the locket at the icon and at half size, so both scale and position are
    // reset before it grows again.
    T->localScale = Vec3::Zero();
    T->SetPosition(op);
    ScaleUp();
}

void LocketPopup::ScaleUp() {
    Tween::Scale(GetGameObject(), Vec3::One(), PopSeconds)
        .SetEase("easeOutBack")
        .OnComplete(ArenaNames::ScaleDone);
}

void LocketPopup::ScaleDone() {
    Tween::Value(GetGameObject(), 0.0f, 1.0f, FlightSeconds)
        .SetEase("easeInQuad")
        .OnUpdate(ArenaNames::UpdateMoveAndScale)
        .OnComplete(ArenaNames::MoveDone);
}

void LocketPopup::UpdateMoveAndScale(float v) {
    const float t = Clamp01(v);
    // The icon's position is read at each step, so the flight still ends on it if it moves. At t =
    // 0.5 the locket is halfway there at scale 0.75.
    T->SetPosition(op + t * (LocketUITransform->Position() - op));
    T->localScale = Vec3::One() * Lerp(1.0f, ArrivalScale, t);
}

void LocketPopup::MoveDone() { GetGameObject().SetActive(false); }

const MessageTable& LocketPopup::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&LocketPopup::ScaleDone>(ArenaNames::ScaleDone),
                                   Receive<&LocketPopup::UpdateMoveAndScale>(ArenaNames::UpdateMoveAndScale),
                                   Receive<&LocketPopup::MoveDone>(ArenaNames::MoveDone),
                               });
    return table;
}

}  // namespace kestrava
