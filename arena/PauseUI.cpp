/*
 * Receives the pause panel's two button messages. Continue is left to the Arena instance, while
 * exit sets the clock itself before it asks for the menu.
 */
#include "arena/PauseUI.h"

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SceneNames.h"

namespace kestrava {

// Needs an Arena in the scene, as the instance is used directly.
void PauseUI::OnContinueClick() { Arena::instance->TogglePause(); }

void PauseUI::OnExitClick() {
    // The loading screen waits in game time: it would never leave at time scale 0.
    Clock().timeScale = 1.0f;
    Common::ShowLoadingAndSwitchTo(SceneNames::Menu);
}

const MessageTable& PauseUI::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&PauseUI::OnContinueClick>(ArenaNames::OnContinueClick),
                                        Receive<&PauseUI::OnExitClick>(ArenaNames::OnExitClick),
                                    });
    return table;
}

}  // namespace kestrava
