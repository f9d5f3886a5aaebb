#include "scenes/EndlessRestartControl.h"

#include "arena/ArenaNames.h"
#include "camera/CameraManager.h"
#include "engine/GameObject.h"

namespace kestrava {

void EndlessRestartControl::OnRestartClick() {
    // The panel's hide restores the time scale the game-over froze; the restart then resets
    // both fighters in a running game.
    DirectorObject->SendMessage(CameraManager::HideEndlessModeGameOverMessage, {},
                                SendMessageOptions::RequireReceiver);
    ArenaObject->SendMessage(ArenaNames::RestartEndlessMode, {}, SendMessageOptions::RequireReceiver);
}

const MessageTable& EndlessRestartControl::Messages() const {
    static const MessageTable table(
        Component::Messages(), {Receive<&EndlessRestartControl::OnRestartClick>(ArenaNames::OnRestartClick)});
    return table;
}

}  // namespace kestrava
