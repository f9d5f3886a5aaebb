#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The small kit the game's sounds are made from at start: oscillators, noise, filters, envelopes
// and the finishing steps that keep every sound soft at its edges and below full scale. Everything
// is deterministic: the same calls give the same samples on every machine and every run.
namespace kestrava::synth {

// Samples per second of every sound the game makes.
inline constexpr int SampleRate = 44100;
// Seconds per sample, to multiply by (a division every sample costs more than the rest of an
// oscillator).
inline constexpr float SamplePeriod = 1.0f / static_cast<float>(SampleRate);
inline constexpr float TwoPi = 6.2831853071795864769f;

using Samples = std::vector<float>;

// The whole number at or below x, without a call into the maths library.
inline float Floor(float x) {
    const auto whole = static_cast<float>(static_cast<std::int32_t>(x));
    return whole > x ? whole - 1.0f : whole;
}

inline constexpr std::size_t SineTableSize = 4096;
// One turn of a sine and its first sample again, so a lookup never wraps between neighbours.
extern const std::array<float, SineTableSize + 1> SineTable;

// sin(2π × turns), from the table: the sounds need millions of these and no more precision than
// a 16-bit sample holds. |turns| below a few million.
inline float SineTurns(float turns) {
    const float position = turns * static_cast<float>(SineTableSize);
    auto whole = static_cast<std::int32_t>(position);
    whole -= static_cast<float>(whole) > position ? 1 : 0;
    const float between = position - static_cast<float>(whole);
    const auto index = static_cast<std::uint32_t>(whole) & (SineTableSize - 1);
    return SineTable[index] + between * (SineTable[index + 1] - SineTable[index]);
}

// e^x to about seven digits, quick enough to run every sample (envelopes, glides); x within ±80.
inline float FastExp(float x) {
    // e^x = 2^(x log2 e) = 2^n × 2^f with n whole and f in [0, 1): a polynomial for 2^f and the
    // exponent bits for 2^n.
    const float y = std::clamp(x, -80.0f, 80.0f) * 1.44269504f;
    const float n = Floor(y);
    const float f = y - n;
    const float twoToF =
        1.0f + f * (0.693147182f +
                    f * (0.240226507f + f * (0.0555041087f + f * (0.00961812911f + f * 0.00133335581f))));
    const auto exponent = static_cast<std::uint32_t>(static_cast<std::int32_t>(n) + 127) << 23;
    // __builtin_bit_cast rather than std::bit_cast: the browser build's C++ library lacks the latter.
    return twoToF * __builtin_bit_cast(float, exponent);
}

// Samples in `seconds` of sound (rounded to the nearest sample).
inline std::size_t Frames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * SampleRate + 0.5);
}
inline std::size_t Frames(float seconds) { return Frames(static_cast<double>(seconds)); }
// Seconds at sample `frame`.
inline float TimeAt(std::size_t frame) { return static_cast<float>(frame) * SamplePeriod; }
// A silent buffer `seconds` long.
Samples Silence(double seconds);

// White noise in −1..1 from a fixed seed (xorshift): the same seed, the same hiss.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits as a float in −1..1.
        return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A phase that runs at a frequency that may change every sample, for glides and vibrato.
class Oscillator {
public:
    // A sine at `hz` (0 .. half the sample rate) for this sample.
    float Sine(float hz) { return SineTurns(Advance(hz)); }
    // A sawtooth at `hz` with its jump smoothed (polyBLEP), so low growls do not alias into hiss.
    float Saw(float hz) {
        const float t = Advance(hz);
        const float dt = std::min(hz * SamplePeriod, 0.5f);
        float value = 2.0f * t - 1.0f;
        if (t < dt) {
            const float x = t / dt;
            value -= x + x - x * x - 1.0f;
        } else if (t > 1.0f - dt) {
            const float x = (t - 1.0f) / dt;
            value -= x * x + x + x + 1.0f;
        }
        return value;
    }

private:
    // The phase before the step, 0..1 (a float keeps any note of the game within a thousandth of
    // a hertz).
    float Advance(float hz) {
        const float before = phase_;
        phase_ += hz * SamplePeriod;
        if (phase_ >= 1.0f) {
            phase_ -= 1.0f;
        }
        return before;
    }
    float phase_ = 0.0f;
};

// A resonant filter (the topology-preserving state-variable form): low-, band- and high-pass at
// once, stable for any cutoff below half the sample rate and cheap to sweep every sample.
class Filter {
public:
    struct Output {
        float low = 0.0f;
        float band = 0.0f;
        float high = 0.0f;
    };
    // `cutoff` in Hz (clamped below half the sample rate); `q` 0.5 soft .. 10 ringing.
    void Set(float cutoff, float q) {
        const float hz = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(SampleRate));
        const float turns = 0.5f * hz * SamplePeriod;
        const float g = SineTurns(turns) / SineTurns(turns + 0.25f);  // tan(π hz / rate)
        k_ = 1.0f / std::max(q, 0.1f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    Output Process(float input) {
        const float v3 = input - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2.0f * v1 - s1_;
        s2_ = 2.0f * v2 - s2_;
        return {v2, v1, input - k_ * v1 - v2};
    }
    // Band-pass with unity gain at the centre.
    float Band(float input) { return k_ * Process(input).band; }
    float Low(float input) { return Process(input).low; }
    float High(float input) { return Process(input).high; }

private:
    float k_ = 1.0f;
    float a1_ = 1.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float s1_ = 0.0f;
    float s2_ = 0.0f;
};

// A plucked string (Karplus–Strong): a burst of filtered noise ringing in a delay as long as one
// period, losing its top as it dies away.
class Pluck {
public:
    Pluck(float hz, std::uint32_t seed, float brightness);
    float Next() {
        const float out = line_[at_];
        const std::size_t next = at_ + 1 == line_.size() ? 0 : at_ + 1;
        line_[at_] = damping_ * 0.5f * (out + line_[next]);
        at_ = next;
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float damping_;
};

// 0 → 1 along a quarter sine over `attack` seconds, then a fall by e every `decay` seconds.
inline float AttackDecay(float t, float attack, float decay) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        return SineTurns(0.25f * t / attack);
    }
    return FastExp(-(t - attack) / decay);
}

// A soft hump: 0 at 0, 1 at `peak`, 0 again at `length` (raised cosines on both sides).
inline float Swell(float t, float peak, float length) {
    if (t <= 0.0f || t >= length) {
        return 0.0f;
    }
    if (t < peak) {
        return 0.5f - 0.5f * SineTurns(0.5f * t / peak + 0.25f);
    }
    return 0.5f + 0.5f * SineTurns(0.5f * (t - peak) / (length - peak) + 0.25f);
}

// Exponential glide from `from` to `to` Hz (both above 0) over `seconds`, then it stays at `to`.
inline float Glide(float t, float from, float to, float seconds) {
    if (t >= seconds) {
        return to;
    }
    if (t <= 0.0f) {
        return from;
    }
    return from * FastExp(std::log(to / from) * t / seconds);
}

// How many samples a slow curve holds its straight line for: 32 samples are 0.7 ms, shorter than
// any attack the game's sounds have.
inline constexpr std::size_t ControlFrames = 32;

// A value that changes slowly (an envelope, a glide, a sweep): `curve(t)` of the seconds since the
// sound began, worked out every ControlFrames samples and drawn as a straight line in between. The
// sounds' costly curves at a fraction of the price; the value at sample n is the n-th Next().
template <typename Curve>
class Slow {
public:
    explicit Slow(Curve curve) : curve_(std::move(curve)) {}

    float Next() {
        if (step_ == 0) {
            value_ = block_ == 0 ? curve_(0.0f) : end_;
            ++block_;
            end_ = curve_(TimeAt(block_ * ControlFrames));
            slope_ = (end_ - value_) * (1.0f / static_cast<float>(ControlFrames));
        } else {
            value_ += slope_;
        }
        step_ = step_ + 1 == ControlFrames ? 0 : step_ + 1;
        return value_;
    }
    // Whether the last Next began a new straight line: a filter swept by the value is set then.
    bool Fresh() const { return step_ == 1; }

private:
    Curve curve_;
    std::size_t block_ = 0;
    std::size_t step_ = 0;
    float value_ = 0.0f;
    float end_ = 0.0f;
    float slope_ = 0.0f;
};

// Adds `sound` × `gain` into `mix` starting at `atSeconds`; what runs past the end is cut off, or
// with `wrap` added again from the start (a seamless loop).
void MixAt(Samples& mix, const Samples& sound, double atSeconds, float gain, bool wrap = false);

// Fades the last `seconds` of `sound` out along a raised cosine, to exactly 0 at its last sample:
// a hit rendered shorter than it rings dies away instead of stopping on a step.
void FadeOutTail(Samples& sound, double seconds);
// Finishes a one-shot sound: removes any offset from zero, fades its first and last few
// milliseconds so it starts and ends without a click, and scales it to `peak` (0.8 at most).
void FinishOneShot(Samples& sound, float peak);
// Finishes a loop: removes any offset as if it had been playing for ever (so the end still meets
// the start) and scales it to `peak`.
void FinishLoop(Samples& sound, float peak);

}  // namespace kestrava::synth
