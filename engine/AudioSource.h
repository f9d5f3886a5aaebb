#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace kestrava {

// A sound player on an object: it plays one clip of the game's sounds (AudioDevice::Clips) by name,
// at a volume and a pitch, once or looped, and any number of short one-shots over it.
//
// Sounds run in real time: the game's time scale does not slow them (the stalemate's tap sounds
// at a time scale of 0.003 sound at normal speed); a game that wants a slowed sound sets the
// pitch. Changes to the fields reach a sounding clip at this source's late update, or at once
// with Play or Refresh. Switching the source off, deactivating or destroying its object stops its
// sounds; a source on an object kept across scene loads plays on through them.
//
// This class receives no named messages: the game's sound players on the same object answer
// "Play" and "Stop" and drive it.
class AudioSource : public Component {
public:
    KESTRAVA_COMPONENT(AudioSource)

    // The pitch range a source plays at; a pitch outside is clamped (0 would never end).
    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 3.0f;
    // One-shots sounding at once from one source; a further one takes over the oldest.
    static constexpr std::size_t MaxOneShots = 8;

    // The name of the clip Play plays ("" for none).
    std::string clip;
    // Loudness 0..1 (clamped; not a number counts as 0), under the listener's master volume.
    float volume = 1.0f;
    // Speed and pitch together: 1 as recorded, 2 an octave up in half the time; 0.1..3 (clamped;
    // not a number counts as 1).
    float pitch = 1.0f;
    // Play the clip again from its start at its end, until stopped.
    bool loop = false;
    // Play the clip whenever the source comes on (when its object is built or activated).
    bool playOnAwake = true;
    // Silences the source while it plays on unheard (the music's mute).
    bool mute = false;

    // Plays `clip` from its beginning, stopping what it played. A missing clip, a source that is
    // switched off or on an inactive object, or a sound output out of voices is refused with one
    // log line (per source and cause).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Whether the source's own clip is sounding (one-shots are not counted); false once a clip
    // that does not loop has ended.
    bool IsPlaying() const;
    // Plays `clipName` once over whatever the source plays, at volume × `volumeScale` (the product
    // clamped to 0..1) and the source's pitch; refused like Play.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    // Sends the current volume, pitch, loop and mute to the sounding voices now.
    void Refresh();

    // The volume and pitch actually played, after clamping.
    float UsedVolume() const;
    float UsedPitch() const;
    // The voice of the source's own clip on the world's sound output; 0 before the first Play.
    VoiceId Voice() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
        VoiceSettings sent;
    };

    AudioDevice& Device() const;
    // Whether the clip or a one-shot of this source sounds on the world's sound output now.
    bool Sounding() const;
    // Forgets voices made on a sound output the world no longer has.
    void ForgetVoicesOfAnotherDevice();
    // The clip to play, or null with a log line; `what` says which operation asked.
    const AudioClip* ClipToPlay(std::string_view name, std::string_view what);
    VoiceSettings Settings(float volumeScale, bool looped) const;
    void ReportOnce(bool& reported, const std::string& line) const;

    // The fields as the last refresh saw them; none after a Play sent new settings.
    struct Fields {
        float volume;
        float pitch;
        bool loop;
        bool mute;
        bool operator==(const Fields&) const = default;
    };
    std::optional<Fields> refreshed_;
    VoiceId voice_ = 0;
    VoiceSettings sent_;
    // The clip was set going as a loop by Play and not stopped since: until this source stops it,
    // turns the loop off or the world's output changes, it sounds without asking the output.
    bool looping_ = false;
    std::vector<OneShot> oneShots_;  // oldest first
    std::uint64_t deviceSerial_ = 0;
    std::vector<std::string> missingReported_;
    mutable bool volumeReported_ = false;
    mutable bool pitchReported_ = false;
    bool offReported_ = false;
    bool noClipReported_ = false;
    bool noVoiceReported_ = false;
};

}  // namespace kestrava
