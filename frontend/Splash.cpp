/*
 * Sets up the screen and the save store, then leaves for the menu by one of two ways: a held input
 * seen in Update, or the delayed message that FadeBg schedules. Both end in SwitchToMenu, where a
 * flag lets only the first through.
 */
#include "frontend/Splash.h"

#include <string>

#include "effects/ImageFadeToBlack.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "frontend/FrontendNames.h"
#include "save/Common.h"
#include "save/SceneNames.h"

namespace kestrava {

const MessageTable& Splash::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&Splash::FadeBg>(FrontendNames::FadeBg),
                                        Receive<&Splash::SwitchToMenu>(FrontendNames::SwitchToMenu),
                                    });
    return table;
}

void Splash::Start() {
    Application& application = *GetServices().application;
    application.SetSleepTimeout(SleepTimeout::Never);
    application.SetRenderingScale(RenderingScale, true);
    // The wipe must come before Init, which makes the save store ready.
    if (DeleteSaves) {
        Common::DeleteSaveFiles();
    }
    Common::Init();
}

void Splash::Update() {
    const Input& input = GetInput();
    bool held = input.PointerHeld() || input.TouchCount() > 0;
    // The loop stops at the first held key and is not entered when a pointer or finger is already
    // down.
    for (int key = 0; key < static_cast<int>(Key::Count) && !held; ++key) {
        held = input.KeyHeld(static_cast<Key>(key));
    }
    if (held) {
        SwitchToMenu();
    }
}

void Splash::FadeBg() {
    if (Bg) {
        Bg->SendMessage(ImageFadeToBlack::StartFadeMessage);
    }
    // Scheduled even without a background, so the menu still comes.
    Invoke(std::string(FrontendNames::SwitchToMenu), MenuDelay);
}

void Splash::SwitchToMenu() {
    if (switching_) {
        return;
    }
    switching_ = true;
    Common::ShowLoadingAndSwitchTo(SceneNames::Menu);
}

}  // namespace kestrava
