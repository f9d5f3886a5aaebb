/*
 * Runs the panel's look from reset to fade. Awake stores the picture's colour and the icon's
 * transform, which OnEnable needs for its reset; Disappear then starts a tween that drives
 * UpdateDisappear and ends in Disappeared.
 */
#include "arena/StalemateTapUI.h"

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace kestrava {

void StalemateTapUI::Awake() {
    IT = &Icon->GetTransform();
    OldColor = Perc->color;
}

void StalemateTapUI::OnEnable() {
    // The picture's object can be switched off separately from the panel, so it is switched on
    // here too.
    Perc->GetGameObject().SetActive(true);
    Perc->color = OldColor;
    Icon->SetAlpha(1.0f);
    IT->localScale = Vec3::One();
}

void StalemateTapUI::Disappear() {
    Perc->color = Color::White();
    // No length given: the tween's own second with its exponential ease-out.
    Tween::Value(GetGameObject(), 0.0f, 1.0f)
        .OnUpdate(ArenaNames::UpdateDisappear)
        .OnComplete(ArenaNames::Disappeared);
}

void StalemateTapUI::UpdateDisappear(float v) {
    const float t = Clamp01(v);
    // At v = 0.2 the picture's alpha is 0.4, while the icon's is 0.8 at scale 1.2.
    Perc->SetAlpha(Lerp(1.0f, 0.0f, Clamp01(3.0f * v)));  // gone after the first third
    Icon->SetAlpha(Lerp(1.0f, 0.0f, t));
    IT->localScale = Vec3::One() * (1.0f + t);
}

void StalemateTapUI::Disappeared() {
    // Stopped first, so no tween left on the panel goes on changing it.
    Tween::StopAll(GetGameObject());
    GetGameObject().SetActive(false);
}

const MessageTable& StalemateTapUI::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&StalemateTapUI::Disappear>(ArenaNames::Disappear),
                                   Receive<&StalemateTapUI::UpdateDisappear>(ArenaNames::UpdateDisappear),
                                   Receive<&StalemateTapUI::Disappeared>(ArenaNames::Disappeared),
                               });
    return table;
}

}  // namespace kestrava
