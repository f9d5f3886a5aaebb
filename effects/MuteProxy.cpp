#include "effects/MuteProxy.h"

#include "engine/MusicManager.h"
#include "engine/World.h"

namespace kestrava {

const MessageTable& MuteProxy::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&MuteProxy::MuteMusic>(MuteMusicMessage),
                                    });
    return table;
}

void MuteProxy::MuteMusic(bool toggle) {
    // The manager on this object, or the one that plays when this scene's manager has given way.
    auto* music = GetComponent<MusicManager>();
    if (!music) {
        music = MusicManager::Find(GetWorld());
    }
    if (music) {
        music->Mute(toggle);
    }
}

}  // namespace kestrava
