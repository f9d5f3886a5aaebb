#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace kestrava {

class AudioSource;

// The game's music: one looped clip on an object that outlives scene loads, so the music runs on
// from the menu through the loading screen and back. It plays through an AudioSource on its own
// object (the one the scene put there, or one it adds). The sound-mute switch finds it by the
// object name ObjectName and mutes it; muted music plays on unheard and comes back where it has
// got to.
//
// Every scene that wants music may build a manager: when one already runs, the newcomer hands
// its music over (the same music plays on without a restart) and removes its own object at the
// end of the frame.
class MusicManager : public Component {
public:
    KESTRAVA_COMPONENT(MusicManager)

    // The object name the sound-mute switch looks for.
    static constexpr std::string_view ObjectName = "MusicManager";

    // The clip looped from the start ("" for silence until SetMusic). Set it in the scene builder.
    std::string music;

    // Switches to `clip`, looped from its beginning; the clip that is already playing plays on
    // undisturbed, and "" stops the music.
    void SetMusic(std::string_view clip);
    // The clip it plays (or would play, while its object is inactive).
    const std::string& Music() const;
    // Whether the music is sounding (muted music counts: it plays on unheard).
    bool IsPlaying() const;
    // Mutes or unmutes the music; it keeps its place.
    void Mute(bool muted);
    bool IsMuted() const;
    // The source the music plays through; null on a manager that gave way to an older one.
    AudioSource* Source() const { return source_; }

    // The manager of the world (the oldest when a newcomer has not left yet), or null.
    static MusicManager* Find(const World& world);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // The older manager this one gave way to, while it is there; null for the manager that plays.
    MusicManager* Survivor() const;
    void PlayIfSilent();

    AudioSource* source_ = nullptr;
    bool muted_ = false;
    bool gaveWay_ = false;
};

}  // namespace kestrava
