/*
 * Flips the game's mute flag on a click and keeps the button's picture in step with it. The flag
 * lives in Common and not in the button, so Start reads it to show the right picture from the
 * beginning.
 */
#include "frontend/SoundToggleButton.h"

#include "engine/AudioSource.h"
#include "engine/ui/Image.h"
#include "frontend/FrontendNames.h"
#include "save/Common.h"

namespace kestrava {

const MessageTable& SoundToggleButton::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&SoundToggleButton::Clicked>(FrontendNames::Clicked),
                                    });
    return table;
}

void SoundToggleButton::Start() {
    I = GetComponent<Image>();
    UpdateTexture();
}

void SoundToggleButton::Clicked() {
    Common::SoundMuted = !Common::SoundMuted;
    UpdateTexture();
    Common::CheckSoundMute();
    // Comes after CheckSoundMute, so the click falls under the new setting.
    if (ClickSource && ClickSource->IsActiveAndEnabled()) {
        ClickSource->PlayOneShot(ClickSource->clip);
    }
}

void SoundToggleButton::UpdateTexture() {
    if (I) {
        I->picture = Common::SoundMuted ? SoundOffTexture : SoundOnTexture;
    }
}

}  // namespace kestrava
