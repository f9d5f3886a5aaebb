#include "effects/HurtOverlay.h"

#include <limits>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"

namespace kestrava {

void HurtOverlay::Restart() {
    group = GetComponent<CanvasGroup>();
    group->alpha = 1.0f;
    Timer = 0.0f;
}

void HurtOverlay::Start() { Restart(); }

void HurtOverlay::OnEnable() { Restart(); }

void HurtOverlay::Update() {
    Timer += Clock().deltaTime;
    // An overlay of no length is over at once (rather than a fraction that is not a number).
    const float fraction = Timeout > 0.0f ? Timer / Timeout : std::numeric_limits<float>::infinity();
    group->alpha = Smoothstep(1.0f, 0.0f, fraction);
    if (fraction > 1.0f) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace kestrava
