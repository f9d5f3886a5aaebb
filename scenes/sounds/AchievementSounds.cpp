/*
 * Builds each sound by summing layers: Render runs a lambda once per sample, oscillators and
 * filters keep their state in locals between samples, and MixAt lays a finished layer into the
 * main sound at a given second. Finished comes last, when the layers are in, with the peak for the
 * whole mix. The generators are created inside the call, so nothing carries over from one sound to
 * the next.
 */
#include "scenes/sounds/AchievementSounds.h"

#include <algorithm>
#include <cmath>

namespace kestrava::sounds {
namespace {

using synth::AttackDecay;
using synth::Filter;
using synth::Frames;
using synth::Glide;
using synth::MixAt;
using synth::Noise;
using synth::Oscillator;
using synth::Samples;
using synth::Slow;
using synth::Swell;
using synth::TimeAt;

// `seconds` of sound, one sample at a time from `sample(t)`.
template <typename SampleAt>
Samples Render(double seconds, SampleAt&& sample) {
    Samples out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = sample(TimeAt(i));
    }
    return out;
}

// Takes the sound by value, so a caller that moves it in pays for no copy, and FinishOneShot works
// on it in place.
Samples Finished(Samples sound, float peak) {
    synth::FinishOneShot(sound, peak);
    return sound;
}

// A struck chime: a fundamental and two bright partials, dying over `decay` seconds.
Samples Chime(float hz, double length, float decay) {
    // Each partial has an oscillator of its own, stepped once per sample, and the higher ones die
    // sooner: a decay of 0.7 gives them 0.7, 0.35 and 0.175 s.
    Oscillator a;
    Oscillator b;
    Oscillator c;
    Slow first([&](float t) { return AttackDecay(t, 0.003f, decay); });
    Slow second([&](float t) { return 0.35f * AttackDecay(t, 0.002f, 0.5f * decay); });
    Slow third([&](float t) { return 0.15f * AttackDecay(t, 0.001f, 0.25f * decay); });
    return Render(length, [&](float) {
        return a.Sine(hz) * first.Next() + b.Sine(2.0f * hz) * second.Next() +
               c.Sine(4.07f * hz) * third.Next();
    });
}

}  // namespace

Samples XpBarFill() {
    constexpr double Length = 2.3;
    Oscillator tone;
    Oscillator fifth;
    Slow pitch([](float t) { return Glide(t, 330.0f, 880.0f, static_cast<float>(Length)); });
    Slow loudness([](float t) { return 0.35f * Swell(t, 0.3f, static_cast<float>(Length)); });
    Samples sound = Render(Length, [&](float) {
        // Read once per sample and shared, so the second tone stays a fifth (1.5 times) above the
        // first throughout the glide.
        const float hz = pitch.Next();
        return (tone.Sine(hz) + 0.3f * fifth.Sine(1.5f * hz)) * loudness.Next();
    });
    // Ticks that quicken from 8 to 24 a second, each a little higher, as a counter running up.
    double at = 0.0;
    int tick = 0;
    while (at < Length - 0.05) {
        // The rate sets the wait until the next tick: 8 a second at the start gives 0.125 s, 16 at
        // the halfway point 0.0625 s.
        const float rate = 8.0f + 16.0f * static_cast<float>(at / Length);
        MixAt(sound, Chime(1200.0f + 4.0f * static_cast<float>(tick), 0.06, 0.015f), at, 0.35f);
        at += 1.0 / static_cast<double>(rate);
        ++tick;
    }
    return Finished(std::move(sound), 0.5f);
}

Samples AchievementUnlock() {
    Samples sound = synth::Silence(2.2);
    const float notes[] = {587.33f, 739.99f, 880.0f, 1174.66f};  // D, F sharp, A and the D above
    const double times[] = {0.0, 0.09, 0.18, 0.3};
    for (int i = 0; i < 4; ++i) {
        // The last note is the held one: it starts at 0.3 and lasts 1.9 s, ending just where the
        // 2.2 s buffer does.
        MixAt(sound, Chime(notes[i], i == 3 ? 1.9 : 1.2, i == 3 ? 0.7f : 0.35f), times[i],
              i == 3 ? 0.7f : 0.5f);
    }
    // A soft pad of the chord held beneath.
    Oscillator low;
    // The pad's two tones lie an octave below the first and third notes.
    Oscillator mid;
    Slow swell([](float t) { return Swell(t, 0.4f, 1.8f); });
    MixAt(sound,
          Render(1.8, [&](float) { return (low.Sine(293.66f) + 0.6f * mid.Sine(440.0f)) * swell.Next(); }),
          0.2, 0.2f);
    return Finished(std::move(sound), 0.7f);
}

Samples BoxUnlock() {
    Noise noise(77);
    Filter shimmer;
    shimmer.Set(6000.0f, 3.0f);
    Slow loudness([](float t) { return AttackDecay(t, 0.01f, 0.12f); });
    Samples sound = Render(0.5, [&](float) { return shimmer.Band(noise.Next()) * loudness.Next(); });
    const float notes[] = {1567.98f, 2093.0f, 2637.02f};
    for (int i = 0; i < 3; ++i) {
        // The notes start at 0, 0.04 and 0.08 s, nearly together; the last ends at 0.43, inside
        // the half second of shimmer.
        MixAt(sound, Chime(notes[i], 0.35, 0.1f), 0.04 * i, 0.4f);
    }
    return Finished(std::move(sound), 0.55f);
}

Samples EndlessUnlock() {
    constexpr double Length = 2.6;
    Samples sound = synth::Silence(Length);
    // The roll: quick soft thumps that swell.
    for (int i = 0; i < 24; ++i) {
        // The 24 thumps start 0.045 s apart, the last at 1.035, just before the first horn at
        // 1.05; their gains climb from 0.2 to 0.66.
        const double at = 0.045 * i;
        Oscillator drum;
        Slow hit([](float t) { return AttackDecay(t, 0.002f, 0.06f); });
        Slow pitch([](float t) { return Glide(t, 120.0f, 70.0f, 0.08f); });
        MixAt(sound, Render(0.2, [&](float) { return drum.Sine(pitch.Next()) * hit.Next(); }), at,
              0.2f + 0.02f * static_cast<float>(i));
    }
    // The horns: two saws through a closing filter, a fifth apart, the upper one a beat later.
    for (const auto& horn : {std::pair{220.0f, 1.05}, std::pair{329.63f, 1.3}}) {
        const float hz = horn.first;
        Oscillator saw;
        Filter body;
        Slow loudness([](float t) { return Swell(t, 0.15f, 1.25f); });
        MixAt(sound,
              Render(1.25,
                     [&](float) {
                         body.Set(1800.0f, 0.8f);
                         return body.Low(saw.Saw(hz)) * loudness.Next();
                     }),
              horn.second, 0.35f);
    }
    return Finished(std::move(sound), 0.7f);
}

}  // namespace kestrava::sounds
