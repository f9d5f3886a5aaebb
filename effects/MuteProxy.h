#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

// Sits on the music manager's object ("MusicManager") and passes the sound-mute switch's message
// "MuteMusic" on to the engine's music manager.
class MuteProxy : public Component {
public:
    KESTRAVA_COMPONENT(MuteProxy)

    // The message the sound-mute check sends to the music manager's object, with a bool.
    static constexpr std::string_view MuteMusicMessage = "MuteMusic";

    // Mutes (true) or unmutes (false) the music; the music keeps its place. Without a music
    // manager in the game it does nothing. Not overridable.
    void MuteMusic(bool toggle);

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
