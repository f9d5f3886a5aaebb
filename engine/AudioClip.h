#pragma once

#include <string>
#include <vector>

namespace kestrava {

// A sound the game can play, known by its name. Either it carries its own samples (mono floats
// in −1..1 at a sample rate), or only a length: then the backend makes a stand-in of that length
// itself (the desktop plays a soft tone told by the name) and the length tells when it ends. The
// game's own sounds all carry their samples.
struct AudioClip {
    // The name scenes use for it ("StalemateTap").
    std::string name;
    // Samples per second when there are samples (44100 typical); 0 when there are none.
    int sampleRate = 0;
    // Mono samples in −1..1; empty when the backend makes the sound.
    std::vector<float> samples;
    // Seconds the clip lasts at pitch 1.
    double length = 0.0;

    // A clip of recorded or generated samples; its length is samples / rate.
    static AudioClip FromSamples(std::string name, std::vector<float> samples, int sampleRate);
    // A clip that the backend makes from its name, lasting `seconds`.
    static AudioClip Named(std::string name, double seconds);

    // Why this clip cannot be played ("" when it can): no name, a length that is negative or not
    // a number, samples without a rate, samples that disagree with the length or are not numbers.
    std::string Fault() const;
};

}  // namespace kestrava
