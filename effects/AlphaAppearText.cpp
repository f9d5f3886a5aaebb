/*
 * Fades a picture in: activation sets its alpha to 0, then each frame adds its game time.
 */
#include "effects/AlphaAppearText.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace kestrava {

void AlphaAppearText::Awake() { T = GetComponent<Image>(); }

void AlphaAppearText::OnEnable() { T->SetAlpha(0.0f); }

void AlphaAppearText::Update() {
    if (T->Alpha() < 1.0f) {
        T->SetAlpha(T->Alpha() + Clock().deltaTime);
    }
}

}  // namespace kestrava
