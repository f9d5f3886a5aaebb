#pragma once

#include <string>
#include <vector>

#include "engine/AudioDevice.h"

namespace kestrava {

struct Time;

// A sound output that makes no sound but keeps what would be heard in memory: which voice plays
// which clip, at what gain and pitch, and how far it has got. A clip plays for its length divided
// by its pitch, in real time (the world's unscaled clock), so a 1 s clip at pitch 2 has ended
// 0.5 s after it started whatever the game's time scale. A world starts with one; tests read it.
//
// Made with a reason, it stands for an output that was asked for and could not be opened: it
// reports itself unavailable and the world writes one line saying the game runs in silence.
class NullAudioDevice : public AudioDevice {
public:
    // What a test sees of one sounding voice.
    struct VoiceReport {
        VoiceId voice = 0;
        std::string clip;
        float gain = 0.0f;
        // What the player would hear: the gain times the listener's master volume.
        float audibleGain = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        // Seconds into the clip (at pitch 1 the real seconds since it started).
        double position = 0.0;
    };

    // A silent output reading real time from `clock` (the world's clock, which outlives it).
    // With `unavailableReason` ("no output device could be opened") it stands for a missing one.
    explicit NullAudioDevice(const Time& clock, std::string unavailableReason = {});

    bool IsAvailable() const override { return unavailableReason_.empty(); }
    std::string Description() const override;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListenerGain(float gain) override { listenerGain_ = gain; }
    float ListenerGain() const override { return listenerGain_; }
    // True: a silent output reads a clip's length, never its samples.
    bool HoldEverySound() override { return true; }

    // The voices sounding now, in order of creation.
    std::vector<VoiceReport> Sounding() const;
    // The report of one voice, sounding or not (a stopped voice has gain 0 audible); a voice that
    // does not exist gives an empty report.
    VoiceReport Report(VoiceId voice) const;
    // How many voices exist, sounding or not.
    std::size_t VoiceCount() const { return voiceCount_; }
    // How many times any voice started a clip since the device was made.
    int PlayCount() const { return playCount_; }

private:
    struct Voice {
        bool exists = false;  // made and not destroyed
        std::string clip;
        double length = 0.0;
        VoiceSettings settings;
        bool started = false;
        double anchorPosition = 0.0;  // seconds into the clip at anchorTime
        double anchorTime = 0.0;      // real seconds on the clock
    };

    // The voice with this id, or null: ids are handed out in turn from 1, so a flat table finds
    // them (sources ask every frame whether their voices still sound).
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    double Now() const;
    double Position(const Voice& voice) const;
    bool Sounds(const Voice& voice) const;

    const Time* clock_;
    std::string unavailableReason_;
    std::vector<Voice> voices_;  // voice id − 1
    std::size_t voiceCount_ = 0;
    float listenerGain_ = 1.0f;
    int playCount_ = 0;
};

}  // namespace kestrava
