#pragma once

#include <cstdint>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioLibrary.h"

namespace kestrava {

// One voice of the sound output: a channel that plays one clip at a time. 0 is no voice.
using VoiceId = std::uint32_t;

// How a voice plays, as a source asks for it.
struct VoiceSettings {
    // Loudness before the listener's master volume, 0..1 (the source has clamped it).
    float gain = 1.0f;
    // Playback speed and pitch together: 2 is an octave up and over in half the time.
    float pitch = 1.0f;
    // Start again from the beginning at the end, for ever.
    bool loop = false;

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

// The sound output of a world, the interface every audio backend implements (OpenAL on the
// desktop; NullAudioDevice in tests, headless runs and when no output can be opened). Voices play
// in real time: the game's time scale does not slow them, so the tap sounds of a stalemate at
// 0.003 still sound at normal speed; a game that wants a slowed sound sets its pitch.
//
// Every call is refused quietly for an unknown voice: a device never fails the game.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice();

    // Whether sound reaches the player as intended. False for a device that was asked for and
    // could not be opened: the world says so once and the game plays on in silence.
    virtual bool IsAvailable() const = 0;
    // What the device is, or why it is not there, for the log ("OpenAL Soft, 'Built-in Audio'").
    virtual std::string Description() const = 0;

    // A new silent voice; 0 when the device has no more.
    virtual VoiceId CreateVoice() = 0;
    // Stops and frees a voice.
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Plays `clip` on the voice from its beginning, replacing whatever it played. The clip is
    // only borrowed for the call: a device that keeps buffers copies what it needs.
    virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Changes gain, pitch and looping of what the voice is playing, without restarting it.
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    // Stops the voice; it stays free for another Play.
    virtual void Stop(VoiceId voice) = 0;
    // Whether the voice is still sounding: false once a clip that does not loop has ended.
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // The listener's master volume, 0..1, applied on top of every voice's gain; 0 silences
    // everything while voices play on unheard.
    virtual void SetListenerGain(float gain) = 0;
    virtual float ListenerGain() const = 0;

    // Makes the device's own copy of the sound of every clip of its library now (OpenAL's buffers)
    // and says whether it then reads no clip's samples again, so that a program may let them go
    // (AudioClip::LetSamplesGo); a clip whose samples went plays from that copy. False by default:
    // a device that plays clips from their samples needs them.
    virtual bool HoldEverySound() { return false; }

    // The game's sounds by name, which sources play from (they move with the sound output when a
    // backend installs its own device).
    AudioLibrary& Clips() { return clips_; }
    const AudioLibrary& Clips() const { return clips_; }

    // A number no other device of this run has: a source that made its voices on another device
    // (before the backend installed this one) makes them anew.
    std::uint64_t Serial() const { return serial_; }

private:
    AudioLibrary clips_;
    std::uint64_t serial_;
};

}  // namespace kestrava
