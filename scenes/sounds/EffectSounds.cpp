/*
 * Makes the duel's effects from a few parametric makers: whooshes, thumps, voices, metal rings and
 * bells. The public functions fill in a maker's parameters or render a layer directly, mix further
 * layers in at set times and pass the sum to Finished with the peak it should have; StalemateLoop
 * ends in FinishLoop instead, because its end has to run on into its start. Where a function takes
 * a variant, 1 picks the first version and any other number the second. Oscillators, filters and
 * envelopes are locals stepped sample by sample, so calls share no state.
 */
#include "scenes/sounds/EffectSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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
template <typename Seconds, typename SampleAt>
Samples Render(Seconds seconds, SampleAt&& sample) {
    // The samples are worked out before this returns, so the lambdas may capture the caller's
    // locals and parameters by reference.
    Samples out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = sample(TimeAt(i));
    }
    return out;
}

Samples Finished(Samples sound, float peak) {
    synth::FinishOneShot(sound, peak);
    return sound;
}

// A pitch that glides from `start` to `top` by `topAt` seconds, then down to `end` at `length`.
float Contour(float t, float start, float top, float end, float topAt, float length) {
    // The second glide counts its time from topAt and starts at `top`, so the two join without a
    // jump: the roar climbs from 95 to 150 Hz in 0.5 s, then falls to 85 over the remaining 1.2.
    // `length` must be greater than topAt.
    return t < topAt ? Glide(t, start, top, topAt) : Glide(t - topAt, top, end, length - topAt);
}

// A band of noise swept through `low`..`high` Hz and back: every whoosh of the game.
struct Whoosh {
    float length = 0.3f;
    // Also the cutoff of the low-passed body under the hiss, so raising it thins the whole whoosh.
    float low = 500.0f;
    float high = 2800.0f;
    // Unlike Voice's peakAt, which is in seconds: 0.45 of a 0.32 s whoosh peaks at 0.144 s.
    float peakAt = 0.45f;  // fraction of the length
    float q = 1.2f;
    std::uint32_t seed = 1;
};

Samples MakeWhoosh(const Whoosh& w) {
    Noise noise(w.seed);
    Filter band;
    Filter body;
    body.Set(w.low, 0.7f);
    Slow swell([&](float t) { return Swell(t, w.peakAt * w.length, w.length); });
    return Render(w.length, [&](float) {
        const float shape = swell.Next();
        // The band is retuned just on the samples where the envelope is fresh, which spares a
        // filter setup on the others. Nothing else tunes it, so this depends on Fresh being true
        // at the first sample, and it has to be asked after Next.
        if (swell.Fresh()) {
            band.Set(w.low + (w.high - w.low) * shape, w.q);
        }
        const float hiss = noise.Next();
        // One envelope drives both pitch and loudness. The square holds the loudness back: at a
        // shape of 0.5 a band from 500 to 2800 Hz stands at 1650, halfway, while the gain is still
        // 0.25.
        return shape * shape * (band.Band(hiss) + 0.35f * body.Low(hiss));
    });
}

// A thump: a sine falling in pitch with a short noisy crack on top.
struct Thump {
    float from = 140.0f;
    float to = 50.0f;
    float decay = 0.07f;
    float crack = 0.5f;  // loudness of the crack against the body
    float crackCutoff = 2500.0f;
    std::uint32_t seed = 2;
};

Samples MakeThump(const Thump& th) {
    Oscillator body;
    Noise noise(th.seed);
    Filter crack;
    crack.Set(th.crackCutoff, 0.8f);
    Filter flesh;
    flesh.Set(420.0f, 1.5f);
    // The fall in pitch takes 0.12 s whatever the decay, so a short thump fades while its pitch is
    // still dropping.
    Slow pitch([&](float t) { return Glide(t, th.from, th.to, 0.12f); });
    Slow bodyLoudness([&](float t) { return AttackDecay(t, 0.002f, th.decay); });
    Slow crackLoudness([](float t) { return AttackDecay(t, 0.001f, 0.018f); });
    Slow fleshLoudness([](float t) { return AttackDecay(t, 0.002f, 0.05f); });
    // The length follows the decay to leave the body room to die away: a decay of 0.07 gives 0.45
    // s.
    return Render(0.1f + 5.0f * th.decay, [&](float) {
        // Drawn once per sample and fed to both filters, so crack and flesh are two colours of the
        // same noise and strike as one.
        const float hiss = noise.Next();
        return body.Sine(pitch.Next()) * bodyLoudness.Next() +
               th.crack * crack.Low(hiss) * crackLoudness.Next() +
               0.6f * flesh.Band(hiss) * fleshLoudness.Next();
    });
}

// A voice: a sawtooth through two resonances (the mouth), roughened by a flutter (the throat)
// and mixed with breath. Growls, snarls, roars and grunts are all voices.
struct Voice {
    float length = 1.0f;
    float startPitch = 100.0f;
    float topPitch = 140.0f;
    float endPitch = 90.0f;
    float topAt = 0.3f;        // seconds
    float flutterHz = 25.0f;   // the rumble of the throat
    float roughness = 0.5f;    // 0 smooth .. 1 broken up by the flutter
    float formant1 = 500.0f;   // Hz
    float formant2 = 1100.0f;  // Hz
    float opening = 0.0f;      // how far the first resonance rises with the loudness, 0..1
    float breath = 0.2f;       // noise against the voice
    float attack = 0.05f;      // seconds
    float decay = 0.0f;        // seconds; 0: a swell peaking at `peakAt` instead
    float peakAt = 0.3f;       // seconds, for a swell
    std::uint32_t seed = 3;
};

Samples MakeVoice(const Voice& v) {
    Oscillator source;
    Oscillator flutter;
    Noise noise(v.seed);
    Filter jitter;
    // Noise under such a low cutoff becomes a slow random drift. It bends the pitch of the voice
    // and, more strongly, the speed of the flutter, which keeps a held growl from sounding like a
    // steady machine.
    jitter.Set(8.0f, 0.5f);
    Filter mouth1;
    Filter mouth2;
    mouth2.Set(v.formant2, 3.0f);
    Filter chest;
    chest.Set(v.formant1 * 0.6f, 0.7f);
    Filter breath;
    breath.Set(1400.0f, 0.6f);
    Slow loudness([&](float t) {
        // A positive decay picks the struck shape and leaves peakAt unread. Otherwise the swell is
        // multiplied by a straight ramp: with an attack of 0.08 it is held to a quarter at 0.02 s.
        // The attack must be above 0, since it divides.
        return v.decay > 0.0f ? AttackDecay(t, v.attack, v.decay)
                              : Swell(t, v.peakAt, v.length) * std::min(1.0f, t / v.attack);
    });
    Slow contour(
        [&](float t) { return Contour(t, v.startPitch, v.topPitch, v.endPitch, v.topAt, v.length); });
    return Render(v.length, [&](float) {
        const float loud = loudness.Next();
        const float hiss = noise.Next();
        const float wobble = jitter.Low(hiss);
        const float saw = source.Saw(contour.Next() * (1.0f + 0.6f * wobble));
        if (loudness.Fresh()) {
            // The mouth opens as the voice gets louder. With formant1 560 and opening 0.8 the
            // resonance runs from 0.6 × 560 = 336 Hz in silence to 1.4 × 560 = 784 at full
            // loudness; with opening 0 it stays at formant1. As in MakeWhoosh, this is the
            // filter's one tuning.
            mouth1.Set(v.formant1 * (1.0f - 0.5f * v.opening + v.opening * loud), 3.5f);
        }
        const float voiced = mouth1.Band(saw) + 0.6f * mouth2.Band(saw) + 0.5f * chest.Low(saw);
        // Brings the flutter's sine into 0..1, so the throat lets through between 1 and 1 -
        // roughness of the voice: a roughness of 0.7 dips to 0.3.
        const float rumble = 0.5f + 0.5f * flutter.Sine(v.flutterHz * (1.0f + 4.0f * wobble));
        const float throat = 1.0f - v.roughness * rumble;
        // The breath is added outside the throat's flutter, so air still flows while the voice is
        // choked, but both follow the loudness.
        return loud * (voiced * throat + v.breath * breath.Band(hiss));
    });
}

// A struck metal ring: a few partials that do not line up, dying at different speeds.
Samples Ring(float hz, float length) {
    Oscillator a;
    Oscillator b;
    Oscillator c;
    // The last tenth of a second fades out whatever still rings.
    const auto tail = [length](float t) { return std::clamp((length - t) / 0.1f, 0.0f, 1.0f); };
    // The tail multiplies all three envelopes, so a ring of 0.65 s starts to fade at 0.55 and
    // reaches zero at its end instead of being cut off with a click.
    Slow first([&](float t) { return AttackDecay(t, 0.002f, 0.25f) * tail(t); });
    Slow second([&](float t) { return 0.5f * AttackDecay(t, 0.002f, 0.16f) * tail(t); });
    Slow third([&](float t) { return 0.3f * AttackDecay(t, 0.002f, 0.1f) * tail(t); });
    return Render(length, [&](float) {
        return a.Sine(hz) * first.Next() + b.Sine(hz * 1.34f) * second.Next() +
               c.Sine(hz * 1.83f) * third.Next();
    });
}

// A soft bell note: a fundamental with two quieter partials above, each worked out only for as
// long as it is heard.
Samples Bell(float hz, float length) {
    Samples bell(Frames(length));
    const float partials[][3] = {
        {1.0f, 1.0f, 0.8f}, {2.0f, 0.3f, 0.3f}, {3.01f, 0.1f, 0.15f}};  // × hz, gain, decay
    for (const auto& partial : partials) {
        const float ratio = partial[0];
        const float gain = partial[1];
        const float decay = partial[2];
        Oscillator tone;
        // The last fifth of a second fades out whatever still rings.
        Slow loudness([&](float t) {
            return gain * AttackDecay(t, 0.004f, decay) * std::clamp((length - t) / 0.2f, 0.0f, 1.0f);
        });
        // A partial is worked out for six times its decay or to the end of the bell, whichever is
        // sooner. In a bell of 1.58 s the first two, with 4.8 and 1.8 s, run throughout, while the
        // third stops at 0.9 s.
        const std::size_t heard = std::min(bell.size(), Frames(6.0 * static_cast<double>(decay)));
        for (std::size_t i = 0; i < heard; ++i) {
            bell[i] += tone.Sine(ratio * hz) * loudness.Next();
        }
    }
    return bell;
}

}  // namespace

Samples SpearSwish(int variant) {
    Whoosh w;
    if (variant == 1) {
        w = {.length = 0.32f, .low = 500.0f, .high = 2800.0f, .peakAt = 0.45f, .q = 1.2f, .seed = 11};
    } else {
        // The second swish is shorter, higher and narrower and has its own noise seed, so two
        // thrusts in a row do not sound alike.
        w = {.length = 0.28f, .low = 650.0f, .high = 3400.0f, .peakAt = 0.4f, .q = 1.4f, .seed = 12};
    }
    return Finished(MakeWhoosh(w), 0.6f);
}

Samples HeroDodge() {
    Samples sound =
        MakeWhoosh({.length = 0.45f, .low = 220.0f, .high = 1100.0f, .peakAt = 0.3f, .q = 0.8f, .seed = 21});
    // The footfall lands at 0.28 s, well after the whoosh has peaked at 0.3 × 0.45 = 0.135 s, and
    // is dull because its crack is weak and cut at 900 Hz.
    MixAt(sound,
          MakeThump(
              {.from = 90.0f, .to = 45.0f, .decay = 0.05f, .crack = 0.2f, .crackCutoff = 900.0f, .seed = 22}),
          0.28, 0.5f);
    return Finished(std::move(sound), 0.55f);
}

Samples TigerHit(int variant) {
    if (variant == 1) {
        return Finished(MakeThump({.from = 140.0f,
                                   .to = 50.0f,
                                   .decay = 0.07f,
                                   .crack = 0.5f,
                                   .crackCutoff = 2500.0f,
                                   .seed = 31}),
                        0.75f);
    }
    return Finished(
        MakeThump(
            {.from = 165.0f, .to = 56.0f, .decay = 0.06f, .crack = 0.6f, .crackCutoff = 3200.0f, .seed = 32}),
        0.75f);
}

Samples TigerHurt(int variant) {
    // A decay above 0 makes this a struck yelp, so peakAt has no effect here; the pitch jumps to
    // its top within 0.12 s.
    Voice v{.length = 0.55f,
            .startPitch = 200.0f,
            .topPitch = 320.0f,
            .endPitch = 170.0f,
            .topAt = 0.12f,
            .flutterHz = 35.0f,
            .roughness = 0.3f,
            .formant1 = 700.0f,
            .formant2 = 1400.0f,
            .opening = 0.4f,
            .breath = 0.3f,
            .attack = 0.02f,
            .decay = 0.18f,
            .peakAt = 0.0f,
            .seed = 41};
    // Replaces just the fields that differ; roughness, breath, attack and decay stay shared, so a
    // change to those above alters both variants.
    if (variant != 1) {
        v.length = 0.6f;
        v.startPitch = 180.0f;
        v.topPitch = 290.0f;
        v.endPitch = 150.0f;
        v.topAt = 0.15f;
        v.formant1 = 640.0f;
        v.formant2 = 1250.0f;
        v.seed = 42;
    }
    return Finished(MakeVoice(v), 0.7f);
}

Samples TigerGrowl() {
    // With no decay the loudness swells to its peak at 0.35 s, before the pitch tops out at 0.5.
    // Low pitch and high roughness make the growl, and the small opening keeps the first resonance
    // between 324 and 396 Hz.
    return Finished(MakeVoice({.length = 1.3f,
                               .startPitch = 72.0f,
                               .topPitch = 86.0f,
                               .endPitch = 68.0f,
                               .topAt = 0.5f,
                               .flutterHz = 22.0f,
                               .roughness = 0.7f,
                               .formant1 = 360.0f,
                               .formant2 = 900.0f,
                               .opening = 0.2f,
                               .breath = 0.15f,
                               .attack = 0.08f,
                               .decay = 0.0f,
                               .peakAt = 0.35f,
                               .seed = 51}),
                    0.65f);
}

Samples TigerAttack(int variant) {
    // No decay, so this one swells, but it peaks as early as 0.1 s, which gives it the bite of an
    // attack. The breath is nearly half as loud a share as the voice, for the snarl.
    Voice v{.length = 0.5f,
            .startPitch = 120.0f,
            .topPitch = 185.0f,
            .endPitch = 110.0f,
            .topAt = 0.15f,
            .flutterHz = 40.0f,
            .roughness = 0.6f,
            .formant1 = 620.0f,
            .formant2 = 1600.0f,
            .opening = 0.5f,
            .breath = 0.45f,
            .attack = 0.02f,
            .decay = 0.0f,
            .peakAt = 0.1f,
            .seed = 61};
    if (variant != 1) {
        v.length = 0.55f;
        v.startPitch = 110.0f;
        v.topPitch = 170.0f;
        v.endPitch = 100.0f;
        v.formant1 = 560.0f;
        v.formant2 = 1500.0f;
        v.seed = 62;
    }
    return Finished(MakeVoice(v), 0.72f);
}

Samples TigerRoar() {
    // Longer and higher than the growl and less rough, with a wide opening: the first resonance
    // climbs as the roar swells and falls back with it, like a mouth opening and closing.
    return Finished(MakeVoice({.length = 1.7f,
                               .startPitch = 95.0f,
                               .topPitch = 150.0f,
                               .endPitch = 85.0f,
                               .topAt = 0.5f,
                               .flutterHz = 28.0f,
                               .roughness = 0.45f,
                               .formant1 = 560.0f,
                               .formant2 = 1000.0f,
                               .opening = 0.8f,
                               .breath = 0.3f,
                               .attack = 0.08f,
                               .decay = 0.0f,
                               .peakAt = 0.45f,
                               .seed = 71}),
                    0.78f);
}

Samples TigerMultiHit() {
    Samples sound = synth::Silence(0.95);
    const float times[] = {0.0f, 0.16f, 0.3f, 0.46f};
    const float gains[] = {0.8f, 0.7f, 0.85f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        // Alternates the starting pitch between 150 and 162 Hz, so that the four blows do not
        // sound like one repeated.
        const float pitch = 1.0f + 0.08f * static_cast<float>(i % 2);
        MixAt(sound,
              MakeThump({.from = 150.0f * pitch,
                         .to = 52.0f,
                         .decay = 0.06f,
                         .crack = 0.55f,
                         .crackCutoff = 2800.0f,
                         .seed = static_cast<std::uint32_t>(81 + i)}),
              static_cast<double>(times[i]) + 0.03, gains[i]);
        // The whoosh starts 0.05 s ahead of its thump and peaks 0.056 s in, so the blow falls at
        // its loudest: for the second, 0.14 against 0.19 s. The first would start before the sound
        // does and is held at 0. Seeds 85 to 88 keep clear of the thumps' 81 to 84.
        MixAt(sound,
              MakeWhoosh({.length = 0.08f,
                          .low = 1200.0f,
                          .high = 4000.0f,
                          .peakAt = 0.7f,
                          .q = 1.5f,
                          .seed = static_cast<std::uint32_t>(85 + i)}),
              static_cast<double>(times[i]) - 0.02 < 0.0 ? 0.0 : static_cast<double>(times[i]) - 0.02, 0.25f);
    }
    return Finished(std::move(sound), 0.75f);
}

Samples TigerMultiAttack() {
    Samples sound = synth::Silence(1.0);
    // This layer has been through Finished already, at a peak of 0.72, so its gain of 0.55 scales
    // a known level.
    MixAt(sound, TigerAttack(1), 0.0, 0.55f);
    // Each swipe lasts 0.15 s and is over just before the next begins; the last ends at 0.53,
    // leaving a short gap before the thump at 0.56.
    const double swipes[] = {0.06, 0.22, 0.38};
    for (int i = 0; i < 3; ++i) {
        MixAt(sound,
              MakeWhoosh({.length = 0.15f,
                          .low = 1500.0f,
                          .high = 4200.0f,
                          .peakAt = 0.5f,
                          .q = 1.6f,
                          .seed = static_cast<std::uint32_t>(91 + i)}),
              swipes[i], 0.7f);
    }
    MixAt(
        sound,
        MakeThump(
            {.from = 120.0f, .to = 45.0f, .decay = 0.08f, .crack = 0.4f, .crackCutoff = 2000.0f, .seed = 95}),
        0.56, 0.8f);
    return Finished(std::move(sound), 0.75f);
}

Samples HeroHurt(int variant) {
    Voice v{.length = 0.38f,
            .startPitch = 165.0f,
            .topPitch = 175.0f,
            .endPitch = 120.0f,
            .topAt = 0.04f,
            .flutterHz = 30.0f,
            .roughness = 0.15f,
            .formant1 = 700.0f,
            .formant2 = 1150.0f,
            .opening = 0.2f,
            .breath = 0.12f,
            .attack = 0.015f,
            .decay = 0.09f,
            .peakAt = 0.0f,
            .seed = 101};
    if (variant != 1) {
        v.length = 0.42f;
        v.startPitch = 150.0f;
        v.topPitch = 160.0f;
        v.endPitch = 108.0f;
        v.formant1 = 600.0f;
        v.formant2 = 1000.0f;
        v.seed = 102;
    }
    Samples sound = MakeVoice(v);
    // A soft, low thump under the start of the grunt, the body taking the blow. It lasts 0.3 s, so
    // it is over before the voice's 0.38 or 0.42.
    MixAt(
        sound,
        MakeThump(
            {.from = 95.0f, .to = 60.0f, .decay = 0.04f, .crack = 0.2f, .crackCutoff = 1200.0f, .seed = 103}),
        0.0, 0.25f);
    return Finished(std::move(sound), 0.65f);
}

Samples Slowmo() {
    Oscillator boom;
    Noise noise(111);
    Filter air;
    Slow cutoff([](float t) { return Glide(t, 4000.0f, 150.0f, 1.0f); });
    Slow pitch([](float t) { return Glide(t, 300.0f, 45.0f, 1.0f); });
    Slow boomLoudness([](float t) { return Swell(t, 0.08f, 1.4f); });
    Slow airLoudness([](float t) { return 0.5f * Swell(t, 0.05f, 1.2f); });
    return Finished(Render(1.4,
                           [&](float) {
                               // Next is called on each sample, whether or not the filter is
                               // retuned, to keep the envelope in step with the others. Both
                               // sweeps end after 1 s, and the last 0.4 s fades at the bottom of
                               // them.
                               const float hz = cutoff.Next();
                               if (cutoff.Fresh()) {
                                   air.Set(hz, 0.7f);
                               }
                               return boom.Sine(pitch.Next()) * boomLoudness.Next() +
                                      air.Low(noise.Next()) * airLoudness.Next();
                           }),
                    0.45f);
}

Samples Multislash() {
    Samples sound = synth::Silence(1.1);
    for (int i = 0; i < 4; ++i) {
        // Each slash is pitched higher than the last: 1, 1.17, 1.34 and 1.51 times, so the top of
        // the band climbs from 3600 to about 5440 Hz.
        const float up = 1.0f + 0.17f * static_cast<float>(i);
        MixAt(sound,
              MakeWhoosh({.length = 0.14f,
                          .low = 900.0f * up,
                          .high = 3600.0f * up,
                          .peakAt = 0.55f,
                          .q = 1.5f,
                          .seed = static_cast<std::uint32_t>(121 + i)}),
              0.13 * i, 0.8f);
    }
    // The metal rings out at 0.43 s, during the fourth slash, which starts at 0.39; its 0.65 s end
    // at 1.08, inside the buffer.
    MixAt(sound, Ring(2300.0f, 0.65f), 0.43, 0.35f);
    return Finished(std::move(sound), 0.6f);
}

Samples Win() {
    Samples sound = synth::Silence(2.0);
    const float notes[] = {523.25f, 659.26f, 783.99f, 1046.5f};  // C, E, G and the C above
    const double times[] = {0.0, 0.13, 0.26, 0.42};
    for (int i = 0; i < 4; ++i) {
        // The last bell starts at 0.42 and its 1.58 s end exactly at the 2 s of the buffer, so its
        // fade is heard whole. Changing either time means changing the other or the silence above.
        MixAt(sound, Bell(notes[i], 1.58f), times[i], i == 3 ? 0.8f : 0.6f);
    }
    // A low C swelling beneath.
    Oscillator low;
    Slow swell([](float t) { return Swell(t, 0.5f, 1.6f); });
    MixAt(sound, Render(1.6, [&](float) { return low.Sine(261.63f) * swell.Next(); }), 0.4, 0.25f);
    return Finished(std::move(sound), 0.7f);
}

Samples StalemateTap() {
    Oscillator knock;
    Oscillator overtone;
    Noise noise(131);
    Filter click;
    click.Set(3000.0f, 2.0f);
    Slow pitch([](float t) { return Glide(t, 700.0f, 620.0f, 0.03f); });
    Slow knockLoudness([](float t) { return AttackDecay(t, 0.0015f, 0.035f); });
    Slow overtoneLoudness([](float t) { return 0.3f * AttackDecay(t, 0.001f, 0.015f); });
    Slow clickLoudness([](float t) { return 0.3f * AttackDecay(t, 0.0008f, 0.006f); });
    return Finished(Render(0.14,
                           [&](float) {
                               // Read once and used for both tones, so the overtone falls with the
                               // knock and keeps its ratio of 2.72, which is off the harmonic
                               // series and gives the tap its woody edge.
                               const float hz = pitch.Next();
                               return knock.Sine(hz) * knockLoudness.Next() +
                                      overtone.Sine(2.72f * hz) * overtoneLoudness.Next() +
                                      click.Band(noise.Next()) * clickLoudness.Next();
                           }),
                    0.45f);
}

Samples StalemateLoop() {
    // Two seconds: two heartbeats over a drone whose every partial fits a whole number of times,
    // so the end meets the start.
    constexpr float Length = 2.0f;
    // Over the 2 s the tremolo turns once, the flicker 8 times and the 55 Hz partial 110 times. A
    // frequency changed here has to stay a multiple of 0.5 Hz, or the loop would jump where it
    // meets itself.
    Slow tremolo([](float t) { return 0.75f + 0.25f * synth::SineTurns(0.5f * t); });
    Slow flicker([](float t) { return 0.04f * (0.5f + 0.5f * synth::SineTurns(4.0f * t)); });
    Samples sound = Render(Length, [&](float t) {
        // A low A with the partials above it that small speakers can play.
        return tremolo.Next() * (0.2f * synth::SineTurns(55.0f * t) + 0.12f * synth::SineTurns(110.0f * t) +
                                 0.08f * synth::SineTurns(165.0f * t)) +
               synth::SineTurns(220.0f * t) * flicker.Next();
    });
    Oscillator beat;
    Slow pitch([](float t) { return Glide(t, 75.0f, 48.0f, 0.08f); });
    Slow loudness([](float t) { return AttackDecay(t, 0.006f, 0.07f); });
    Oscillator overtone;
    // Rendered once and mixed in four times, so all the beats are the same sound and differ in
    // gain alone. The octave above lets the beat be heard where 48 to 75 Hz is not.
    const Samples lub = Render(0.4, [&](float) {
        const float hz = pitch.Next();
        return (beat.Sine(hz) + 0.4f * overtone.Sine(2.0f * hz)) * loudness.Next();
    });
    for (const double at : {0.0, 1.0}) {
        // The louder and the softer half of each heartbeat, 0.26 s apart; beats start at 0, 0.26,
        // 1 and 1.26 s, so the rhythm repeats evenly across the loop.
        MixAt(sound, lub, at, 0.9f, true);
        MixAt(sound, lub, at + 0.26, 0.7f, true);
    }
    // A quiet bed: slow motion and the taps sound over it, and together they keep headroom.
    synth::FinishLoop(sound, 0.35f);
    return sound;
}

Samples StalemateAfter() {
    Oscillator rise;
    Noise noise(141);
    Filter air;
    // The mirror of Slowmo: there the cutoff and the pitch fall, here both rise, over 0.7 s, and
    // the loudness peaks late, at 0.55 and 0.6 s, so that the sound rushes towards its end.
    Slow cutoff([](float t) { return Glide(t, 300.0f, 3000.0f, 0.7f); });
    Slow pitch([](float t) { return Glide(t, 70.0f, 260.0f, 0.7f); });
    Slow riseLoudness([](float t) { return Swell(t, 0.55f, 0.9f); });
    Slow airLoudness([](float t) { return 0.4f * Swell(t, 0.6f, 0.9f); });
    return Finished(Render(0.9,
                           [&](float) {
                               const float hz = cutoff.Next();
                               if (cutoff.Fresh()) {
                                   air.Set(hz, 1.0f);
                               }
                               return rise.Sine(pitch.Next()) * riseLoudness.Next() +
                                      air.Band(noise.Next()) * airLoudness.Next();
                           }),
                    0.4f);
}

Samples ButtonClick() {
    Oscillator body;
    Noise noise(151);
    Filter tick;
    tick.Set(5200.0f, 1.5f);
    // The drop from 1250 to 900 Hz is over in 0.02 s, too quick to hear as a glide; with the noise
    // tick, which dies several times faster than the body, it reads as a click.
    Slow pitch([](float t) { return Glide(t, 1250.0f, 900.0f, 0.02f); });
    Slow bodyLoudness([](float t) { return AttackDecay(t, 0.001f, 0.025f); });
    Slow tickLoudness([](float t) { return 0.5f * AttackDecay(t, 0.0005f, 0.004f); });
    return Finished(Render(0.09,
                           [&](float) {
                               return body.Sine(pitch.Next()) * bodyLoudness.Next() +
                                      tick.Band(noise.Next()) * tickLoudness.Next();
                           }),
                    0.4f);
}

}  // namespace kestrava::sounds
