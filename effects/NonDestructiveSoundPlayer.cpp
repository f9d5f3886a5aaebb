/*
 * Plays the object's sound at activation, keeps the object through scene loads and schedules its
 * removal by message name.
 */
#include "effects/NonDestructiveSoundPlayer.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/World.h"

namespace kestrava {

const MessageTable& NonDestructiveSoundPlayer::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&NonDestructiveSoundPlayer::Destroy>(DestroyOperation),
                                    });
    return table;
}

void NonDestructiveSoundPlayer::OnEnable() {
    A = GetComponent<AudioSource>();
    A->Play();
    // The delay counts from activation, whatever the clip's length, so DestroyTimeout has to cover
    // the whole sound.
    Invoke(std::string(DestroyOperation), DestroyTimeout);
    GetGameObject().DontDestroyOnLoad();
}

void NonDestructiveSoundPlayer::Destroy() { GetWorld().Destroy(GetGameObject()); }

}  // namespace kestrava
