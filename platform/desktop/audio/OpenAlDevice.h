#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/AudioDevice.h"
#include "engine/Time.h"

namespace kestrava {

// The sound output on OpenAL Soft: one device with a context of its own, one AL source per voice,
// and one AL buffer per clip, made the first time the clip plays and kept for the device's life.
// Voices play at the pitch and gain they are given, mono and straight ahead of the listener; the
// listener's gain is the master volume. Every call on an unknown voice does nothing.
class OpenAlDevice : public AudioDevice {
public:
    // Opens the OpenAL device of that name (null: the system's default). Null when none opens,
    // with `whyNot` saying why ("OpenAL Soft found no sound device").
    static std::unique_ptr<OpenAlDevice> Open(const char* deviceName, std::string& whyNot);
    // The device of that name, or a silent device timed by `clock` that says why there is none:
    // what the desktop uses, so that a machine without sound plays the game in silence.
    static std::unique_ptr<AudioDevice> OpenOrSilent(const Time& clock, const char* deviceName);

    ~OpenAlDevice() override;

    bool IsAvailable() const override { return true; }
    std::string Description() const override;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListenerGain(float gain) override;
    float ListenerGain() const override { return listenerGain_; }
    // Makes a buffer for every clip of the library that has samples.
    bool HoldEverySound() override;

    // How many sound buffers the device holds: one for each clip (name and samples) it has played.
    std::size_t BufferCount() const { return buffers_.size(); }

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context);

    // Makes this device's context the one AL calls go to (tests may hold two devices).
    void MakeCurrent() const;
    // The source of a voice, or 0 for an unknown one.
    ALuint SourceOf(VoiceId voice) const;
    void Apply(ALuint source, const VoiceSettings& settings) const;
    // The buffer holding the clip's sound, made on first use; 0 when it has nothing to play.
    ALuint BufferFor(const AudioClip& clip);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    std::map<VoiceId, ALuint> voices_;
    VoiceId nextVoice_ = 1;
    // By clip name and a fingerprint of its sound: a clip replaced under the same name gets a
    // buffer of its own, and the old one stays for sources that may still play it.
    std::map<std::pair<std::string, std::uint64_t>, ALuint> buffers_;
    float listenerGain_ = 1.0f;
};

}  // namespace kestrava
