#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// A sound the game can play, known by its name. Either it carries its own samples (mono 16-bit
// PCM at a sample rate, what a sound device plays as it is: half the memory of floats), or only a
// length: then the backend makes a stand-in of that length
// itself (the desktop plays a soft tone told by the name) and the length tells when it ends. The
// game's own sounds all carry their samples.
struct AudioClip {
    // The name scenes use for it ("StalemateTap").
    std::string name;
    // Samples per second when there are samples (44100 typical); 0 when there are none.
    int sampleRate = 0;
    // Mono 16-bit samples, ±FullScale for ±1; empty when the backend makes the sound.
    std::vector<std::int16_t> samples;
    // Seconds the clip lasts at pitch 1.
    double length = 0.0;
    // What Fingerprint() gave with the samples, once they were let go (LetSamplesGo) because the
    // sound output holds its own copy; whoever made the clip may set it ahead, so that letting the
    // samples go hashes nothing then. A clip with samples is always fingerprinted from them.
    std::uint64_t heldFingerprint = 0;
    // Set when a sample handed to FromSamples was not a number (it is kept as silence): such a
    // clip is refused, for whatever made it is broken.
    bool unreadableSamples = false;

    // The sample value of 1 (and −FullScale of −1).
    static constexpr int FullScale = 32767;
    // A sample in −1..1 as a 16-bit one: beyond ±1 it is clipped, between steps rounded to the
    // nearest (halves away from zero); not a number gives 0.
    static std::int16_t ToPcm16(float sample);

    // A clip of recorded or generated samples in −1..1, kept as 16-bit ones (ToPcm16); its length
    // is samples / rate.
    static AudioClip FromSamples(std::string name, const std::vector<float>& samples, int sampleRate);
    // A clip that the backend makes from its name, lasting `seconds`.
    static AudioClip Named(std::string name, double seconds);

    // The samples in −1..1 again (tests and tools that measure a sound).
    std::vector<float> Floats() const;
    // What the clip sounds like, for a sound output that keeps a buffer per sound: a hash of its
    // rate and every sample, of its length for a clip without samples, or the one kept when its
    // samples were let go. Other samples under the same name give another fingerprint.
    std::uint64_t Fingerprint() const;
    // Frees the samples, keeping the name, the length and the fingerprint: for a program whose
    // sound output has made its own copy of the clip and reads the samples no more.
    void LetSamplesGo();

    // Why this clip cannot be played ("" when it can): no name, a length that is negative or not
    // a number, samples without a rate, samples that disagree with the length or are not numbers.
    std::string Fault() const;
};

}  // namespace kestrava
