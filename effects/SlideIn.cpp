/*
 * Moves its object to an offset at each activation and tweens it back, with an optional alpha
 * tween that reports through UpdateAlpha.
 */
#include "effects/SlideIn.h"

#include <string>

#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace kestrava {

const MessageTable& SlideIn::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&SlideIn::UpdateAlpha>(UpdateAlphaOperation),
                                    });
    return table;
}

void SlideIn::Awake() {
    T = &GetTransform();
    if (!I) {
        I = GetComponent<Image>();
    }
}

void SlideIn::OnEnable() {
    // Read before the offset is added, because the tween ends here: place (5, 0, 0) with offset
    // (-100, 0, 0) starts at (-95, 0, 0).
    OriginalPos = T->localPosition;
    T->localPosition += FromOffset;
    Tween::MoveLocal(GetGameObject(), OriginalPos, 1.0f);
    if (UseAlpha) {
        I->SetAlpha(0.0f);
        Tween::Value(GetGameObject(), 0.0f, 1.0f, 1.0f).OnUpdate(std::string(UpdateAlphaOperation));
    }
}

void SlideIn::UpdateAlpha(float v) { I->SetAlpha(v); }

}  // namespace kestrava
