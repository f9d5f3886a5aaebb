#include "scenes/sounds/MusicLoops.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <string_view>
#include <system_error>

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

constexpr int Bars = 4;
constexpr int StepsPerBar = 16;  // sixteenth notes
constexpr int EighthsPerBar = 8;

// A loop as a little score: one chord per bar, a melody in eighths and three drum lines in
// sixteenths ('x' a hit, 'o' a soft hit, '.' nothing), the same every bar.
struct Song {
    float bpm = 100.0f;
    std::array<std::array<float, 3>, Bars> chords{};                            // Hz, lowest first
    std::array<float, static_cast<std::size_t>(Bars* EighthsPerBar)> melody{};  // Hz; 0 rests
    std::string_view kick;
    std::string_view tom;
    std::string_view shaker;
    std::uint32_t seed = 1;
};

template <typename Seconds, typename SampleAt>
Samples Render(Seconds seconds, SampleAt&& sample) {
    Samples out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = sample(TimeAt(i));
    }
    return out;
}

Samples Kick() {
    Oscillator body;
    Slow pitch([](float t) { return Glide(t, 110.0f, 42.0f, 0.09f); });
    Slow loudness([](float t) { return AttackDecay(t, 0.002f, 0.12f); });
    return Render(0.35, [&](float) { return body.Sine(pitch.Next()) * loudness.Next(); });
}

Samples Tom(std::uint32_t seed) {
    Oscillator body;
    Noise noise(seed);
    Filter skin;
    skin.Set(800.0f, 1.0f);
    Slow pitch([](float t) { return Glide(t, 190.0f, 120.0f, 0.1f); });
    Slow bodyLoudness([](float t) { return AttackDecay(t, 0.002f, 0.09f); });
    Slow skinLoudness([](float t) { return 0.3f * AttackDecay(t, 0.001f, 0.03f); });
    return Render(0.3, [&](float) {
        return body.Sine(pitch.Next()) * bodyLoudness.Next() + skin.Band(noise.Next()) * skinLoudness.Next();
    });
}

Samples Shaker(std::uint32_t seed) {
    Noise noise(seed);
    Filter seeds;
    seeds.Set(7000.0f, 0.7f);
    Slow loudness([](float t) { return Swell(t, 0.015f, 0.08f); });
    return Render(0.08, [&](float) { return seeds.Band(noise.Next()) * loudness.Next(); });
}

// The chords under the whole loop, one a bar: a soft-edged sawtooth per note, dulled by a
// low-pass, swelling in and out with each bar (silent where the loop meets itself).
Samples Pad(const Song& song, double barSeconds) {
    std::array<Oscillator, 3> voices{};
    Filter dull;
    dull.Set(900.0f, 0.6f);
    const auto bar = static_cast<float>(barSeconds);
    Slow loudness([&](float t) {
        const float inBar = t - bar * synth::Floor(t / bar);
        return Swell(inBar, 0.4f * bar, bar);
    });
    const std::size_t framesPerBar = Frames(barSeconds);
    if (framesPerBar == 0) {
        return {};
    }
    Samples pad(framesPerBar * Bars);
    for (std::size_t i = 0; i < pad.size(); ++i) {
        const auto& chord = song.chords[std::min<std::size_t>(i / framesPerBar, Bars - 1)];
        const float sum = voices[0].Saw(chord[0]) + voices[1].Saw(chord[1]) + voices[2].Saw(chord[2]);
        pad[i] = dull.Low(sum) * loudness.Next();
    }
    return pad;
}

Samples Bass(float hz, float seconds) {
    Oscillator root;
    Oscillator octave;
    Slow loudness([&](float t) { return AttackDecay(t, 0.006f, 0.22f) * Swell(t, 0.01f, seconds); });
    return Render(seconds,
                  [&](float) { return (root.Sine(hz) + 0.25f * octave.Sine(2.0f * hz)) * loudness.Next(); });
}

Samples Note(float hz, std::uint32_t seed) {
    synth::Pluck string(hz, seed, 0.45f);
    Slow loudness([](float t) { return AttackDecay(t, 0.002f, 0.2f) * Swell(t, 0.004f, 0.5f); });
    return Render(0.5, [&](float) { return string.Next() * loudness.Next(); });
}

void Drums(Samples& loop, std::string_view line, const Samples& hit, double stepSeconds) {
    for (int bar = 0; bar < Bars; ++bar) {
        for (std::size_t step = 0; step < line.size(); ++step) {
            const double at = stepSeconds * (bar * StepsPerBar + static_cast<int>(step));
            if (line[step] == 'x') {
                MixAt(loop, hit, at, 1.0f, true);
            } else if (line[step] == 'o') {
                MixAt(loop, hit, at, 0.5f, true);
            }
        }
    }
}

// The melody alone over the whole loop.
Samples Melody(const Song& song, double beat, std::size_t frames) {
    Samples melody(frames);
    for (std::size_t i = 0; i < song.melody.size(); ++i) {
        if (song.melody[i] > 0.0f) {
            MixAt(melody, Note(song.melody[i], song.seed + 10 + static_cast<std::uint32_t>(i)),
                  beat / 2.0 * static_cast<double>(i), 0.45f, true);
        }
    }
    return melody;
}

// Makes a part of the loop on a thread of its own, or later on this one when there is none.
template <typename Make>
std::future<Samples> Start(Make make) {
    try {
        return std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, make);
    }
}

// Plays the score into one loop; every tail that runs past the end comes in again at the start.
// The pad and the melody, the costliest parts, are made side by side with the rest.
Samples Play(const Song& song) {
    const double beat = 60.0 / static_cast<double>(song.bpm);
    const double bar = 4.0 * beat;
    const double step = bar / StepsPerBar;
    Samples loop = synth::Silence(bar * Bars);
    std::future<Samples> pad = Start([&] { return Pad(song, bar); });
    std::future<Samples> melody = Start([&] { return Melody(song, beat, loop.size()); });

    Drums(loop, song.kick, Kick(), step);
    Drums(loop, song.tom, Tom(song.seed + 1), step);
    Drums(loop, song.shaker, Shaker(song.seed + 2), step);
    for (int b = 0; b < Bars; ++b) {
        const auto& chord = song.chords[static_cast<std::size_t>(b)];
        for (int half = 0; half < 2; ++half) {
            MixAt(loop, Bass(chord[0] / 2.0f, static_cast<float>(beat * 1.8)), bar * b + 2.0 * beat * half,
                  0.5f, true);
        }
    }
    MixAt(loop, pad.get(), 0.0, 0.12f, true);
    MixAt(loop, melody.get(), 0.0, 1.0f, true);
    // Under the effects: the music leaves them the headroom.
    synth::FinishLoop(loop, 0.4f);
    return loop;
}

// Notes by name, in Hz.
constexpr float E2 = 82.41f, F2 = 87.31f, G2 = 98.0f, A2 = 110.0f, Bb2 = 116.54f, B2 = 123.47f, C3 = 130.81f,
                Cs3 = 138.59f, D3 = 146.83f, E3 = 164.81f, F3 = 174.61f, G3 = 196.0f, A3 = 220.0f;
constexpr float G4 = 392.0f, A4 = 440.0f, B4 = 493.88f, C5 = 523.25f, D5 = 587.33f, E5 = 659.26f,
                F5 = 698.46f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f;
constexpr float R = 0.0f;

}  // namespace

Samples MatchMusic() {
    Song song;
    song.bpm = 100.0f;
    song.chords = {{{A2, C3, E3}, {F2, A2, C3}, {G2, B2, D3}, {E2, G2, B2}}};
    song.melody = {A4, R, C5, D5, E5, R, D5, C5,  //
                   A4, R, R,  C5, D5, R, C5, A4,  //
                   G4, R, A4, C5, D5, R, E5, G5,  //
                   E5, R, D5, R,  C5, R, R,  R};
    song.kick = "x.....x...x.....";
    song.tom = "....o.......x..o";
    song.shaker = "..o...o...o...o.";
    song.seed = 201;
    return Play(song);
}

Samples EndlessMusic() {
    Song song;
    song.bpm = 124.0f;
    song.chords = {{{D3, F3, A3}, {Bb2, D3, F3}, {C3, E3, G3}, {A2, Cs3, E3}}};
    song.melody = {D5, R, F5, R,  A5, G5, F5, R,   //
                   D5, R, F5, G5, A5, R,  C6, A5,  //
                   G5, R, E5, R,  C5, R,  E5, G5,  //
                   A5, R, G5, F5, E5, R,  A4, R};
    song.kick = "x..x..x.x..x..x.";
    song.tom = "..o...x...o.x.o.";
    song.shaker = "o.x.o.x.o.x.o.x.";
    song.seed = 301;
    return Play(song);
}

Samples MenuMusic() {
    Song song;
    song.bpm = 84.0f;
    song.chords = {{{C3, E3, G3}, {A2, C3, E3}, {F2, A2, C3}, {G2, B2, D3}}};
    song.melody = {E5, R, G5, R,  C5, R, R,  R,  //
                   A4, R, C5, E5, D5, R, R,  R,  //
                   F5, R, E5, R,  C5, R, A4, R,  //
                   B4, R, D5, R,  G4, R, R,  R};
    song.kick = "x.......x.......";
    song.tom = "................";
    song.shaker = "....o.......o...";
    song.seed = 401;
    return Play(song);
}

}  // namespace kestrava::sounds
