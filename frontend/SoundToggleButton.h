#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

class AudioSource;
class Image;

// The menu's sound switch: a press mutes or unmutes the music and every sound of the game at once,
// and its picture says which it is.
class SoundToggleButton : public Component {
public:
    KESTRAVA_COMPONENT(SoundToggleButton)

    // The pictures for sound on and sound off, by name among the game's pictures.
    std::string SoundOnTexture;
    std::string SoundOffTexture;
    // Its own image, taken at start.
    Image* I = nullptr;
    // Clicks when the sound comes back on (a muted game stays silent); none when null.
    AudioSource* ClickSource = nullptr;

    // Takes its image; UpdateTexture.
    void Start() override;
    // Inverts the game's mute switch, shows it and applies it to the sound.
    void Clicked();
    // The image shows SoundOffTexture while muted, else SoundOnTexture.
    void UpdateTexture();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
