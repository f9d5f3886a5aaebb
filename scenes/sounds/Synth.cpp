#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrava::synth {
namespace {

constexpr float Pi = TwoPi / 2.0f;
// The loudest any finished sound may be: headroom for a few sounds at once.
constexpr float MaxPeak = 0.8f;
// Below this the ear hears no pitch and a speaker only moves: it is taken out.
constexpr float DcCutoff = 20.0f;
// The fades at the edges of a one-shot: short enough to keep a hit's attack, long enough that
// the first and last samples meet silence without a click.
constexpr float FadeInSeconds = 0.003f;
constexpr float FadeOutSeconds = 0.015f;

float DcBlockerPole() { return std::exp(-TwoPi * DcCutoff / static_cast<float>(SampleRate)); }

// One pass of the blocker over the sound, carrying its state in and out.
void BlockDc(Samples& sound, float& lastIn, float& lastOut) {
    const float pole = DcBlockerPole();
    for (float& sample : sound) {
        const float out = sample - lastIn + pole * lastOut;
        lastIn = sample;
        lastOut = out;
        sample = out;
    }
}

void ScaleToPeak(Samples& sound, float peak) {
    float loudest = 0.0f;
    for (const float sample : sound) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = std::min(peak, MaxPeak) / loudest;
    for (float& sample : sound) {
        sample *= scale;
    }
}

}  // namespace

const std::array<float, SineTableSize + 1> SineTable = [] {
    std::array<float, SineTableSize + 1> values{};
    for (std::size_t i = 0; i <= SineTableSize; ++i) {
        values[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / SineTableSize));
    }
    return values;
}();

Samples Silence(double seconds) { return Samples(Frames(seconds)); }

Pluck::Pluck(float hz, std::uint32_t seed, float brightness)
    : line_(std::max<std::size_t>(2, Frames(1.0 / static_cast<double>(std::max(hz, 20.0f))))),
      damping_(0.996f) {
    Noise noise(seed);
    float smoothed = 0.0f;
    const float keep = std::clamp(brightness, 0.05f, 1.0f);
    for (float& sample : line_) {
        smoothed += keep * (noise.Next() - smoothed);
        sample = smoothed;
    }
}

void MixAt(Samples& mix, const Samples& sound, double atSeconds, float gain, bool wrap) {
    if (mix.empty()) {
        return;
    }
    // Straight runs of samples (the compiler turns them into vector adds), wrapping as often as
    // the sound is longer than the mix.
    std::size_t at = Frames(atSeconds) % (wrap ? mix.size() : std::numeric_limits<std::size_t>::max());
    std::size_t from = 0;
    while (from < sound.size() && at < mix.size()) {
        const std::size_t run = std::min(sound.size() - from, mix.size() - at);
        float* out = mix.data() + at;
        const float* in = sound.data() + from;
        for (std::size_t i = 0; i < run; ++i) {
            out[i] += gain * in[i];
        }
        from += run;
        at = wrap ? 0 : mix.size();
    }
}

void FadeOutTail(Samples& sound, double seconds) {
    const std::size_t fade = std::min(Frames(seconds), sound.size());
    for (std::size_t i = 0; i < fade; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(fade);
        sound[sound.size() - 1 - i] *= 0.5f - 0.5f * std::cos(Pi * left);
    }
}

void FinishOneShot(Samples& sound, float peak) {
    float lastIn = 0.0f;
    float lastOut = 0.0f;
    BlockDc(sound, lastIn, lastOut);
    double sum = 0.0;
    for (const float sample : sound) {
        sum += static_cast<double>(sample);
    }
    const float mean = sound.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(sound.size()));
    for (float& sample : sound) {
        sample -= mean;
    }
    const std::size_t fadeIn = std::min(Frames(FadeInSeconds), sound.size());
    for (std::size_t i = 0; i < fadeIn; ++i) {
        sound[i] *= 0.5f - 0.5f * std::cos(Pi * static_cast<float>(i) / static_cast<float>(fadeIn));
    }
    const std::size_t fadeOut = std::min(Frames(FadeOutSeconds), sound.size());
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The last sample is exactly zero.
        const float left = static_cast<float>(i) / static_cast<float>(fadeOut);
        sound[sound.size() - 1 - i] *= 0.5f - 0.5f * std::cos(Pi * left);
    }
    ScaleToPeak(sound, peak);
}

void FinishLoop(Samples& sound, float peak) {
    // Running the blocker over the loop's last fifth of a second first (many times its settling
    // time) leaves it as it would be after playing for ever, so the pass over the whole loop makes
    // no step where the end meets the start.
    Samples settle(sound.end() - static_cast<std::ptrdiff_t>(std::min(sound.size(), Frames(0.2))),
                   sound.end());
    float lastIn = 0.0f;
    float lastOut = 0.0f;
    BlockDc(settle, lastIn, lastOut);
    BlockDc(sound, lastIn, lastOut);
    ScaleToPeak(sound, peak);
}

}  // namespace kestrava::synth
