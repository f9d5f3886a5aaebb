/*
 * Fades a picture out: activation restores full opacity, each frame takes some away, and the
 * object is deactivated at 0.
 */
#include "effects/AlphaDegrade.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace kestrava {

void AlphaDegrade::Awake() {
    T = &GetTransform();
    if (!I) {
        I = GetComponent<Image>();
    }
}

void AlphaDegrade::OnEnable() { I->SetAlpha(1.0f); }

void AlphaDegrade::Update() {
    I->SetAlpha(I->Alpha() - Clock().deltaTime * Speed);
    if (I->Alpha() <= 0.0f) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace kestrava
