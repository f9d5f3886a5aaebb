/*
 * Answers the share control's message by activating the assigned panel; SharePanel must be set
 * before the first tap.
 */
#include "scenes/EndlessShareOpener.h"

#include "engine/GameObject.h"

namespace kestrava {

void EndlessShareOpener::OpenSharePanel() { SharePanel->SetActive(true); }

const MessageTable& EndlessShareOpener::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {Receive<&EndlessShareOpener::OpenSharePanel>(OpenMessage)});
    return table;
}

}  // namespace kestrava
