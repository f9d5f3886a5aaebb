/*
 * Fades a picture out linearly once StartFade has been called, by message or by the routine each
 * activation starts.
 */
#include "effects/ImageFadeToBlack.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace kestrava {

const MessageTable& ImageFadeToBlack::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&ImageFadeToBlack::StartFade>(StartFadeMessage),
                                    });
    return table;
}

void ImageFadeToBlack::Awake() {
    I = GetComponent<Image>();
    OldAlpha = I->Alpha();
}

void ImageFadeToBlack::OnEnable() {
    CurrentTime = 0.0f;
    IsFading = false;
    I->SetAlpha(OldAlpha);
    StartRoutine(CheckAutoFade());
}

Routine ImageFadeToBlack::CheckAutoFade() {
    if (!AutoFade) {
        co_return;
    }
    co_await Seconds(static_cast<double>(AutoFadeTime));
    StartFade();
}

// CurrentTime is not reset here, so a second call during a fade changes nothing; OnEnable rewinds
// it.
void ImageFadeToBlack::StartFade() { IsFading = true; }

void ImageFadeToBlack::Update() {
    if (!IsFading) {
        return;
    }
    CurrentTime += Clock().deltaTime;
    // A fade of no length is over at once (rather than an alpha that is not a number).
    const float fraction = FadeTime > 0.0f ? std::min(CurrentTime / FadeTime, 1.0f) : 1.0f;
    const float alpha = 1.0f - fraction;
    I->SetAlpha(alpha);
    // The fraction is capped at 1, so alpha ends on exactly 0 and this test is met. Without
    // DisableOnFadeOut, updates keep writing 0 until the next activation.
    if (DisableOnFadeOut && alpha <= 0.0f) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace kestrava
