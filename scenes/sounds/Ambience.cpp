#include "scenes/sounds/Ambience.h"

#include <array>
#include <cstddef>

namespace kestrava::sounds {
namespace {

constexpr double LoopSeconds = 12.0;
// The end is made this much longer and laid over the start, so the loop has no seam.
constexpr double OverlapSeconds = 1.0;

}  // namespace

synth::Samples CrowdAmbience() {
    using synth::Filter;
    using synth::Frames;
    using synth::Noise;
    using synth::TimeAt;

    const std::size_t loop = Frames(LoopSeconds);
    const std::size_t overlap = Frames(OverlapSeconds);
    synth::Samples extended(loop + overlap);
    // Three groups of voices, each a band of noise near the voice's range, swelling at a pace of
    // its own (whole periods in the loop, so the swells too meet themselves).
    struct Group {
        float centre;
        float q;
        float swellsPerLoop;
        float phase;
        std::uint32_t seed;
    };
    constexpr std::array<Group, 3> groups{
        {{350.0f, 1.2f, 3.0f, 0.0f, 401}, {700.0f, 1.5f, 5.0f, 0.3f, 402}, {1300.0f, 1.8f, 7.0f, 0.6f, 403}}};
    for (const Group& group : groups) {
        Noise noise(group.seed);
        Filter voice;
        voice.Set(group.centre, group.q);
        for (std::size_t i = 0; i < extended.size(); ++i) {
            const float turns =
                group.phase + group.swellsPerLoop * TimeAt(i) / static_cast<float>(LoopSeconds);
            const float swell = 0.65f + 0.35f * synth::SineTurns(turns);
            extended[i] += voice.Band(noise.Next()) * swell;
        }
    }
    // A far cheer twice a loop: brighter noise rising over a second and falling over two.
    Noise cheerNoise(404);
    Filter cheer;
    cheer.Set(1800.0f, 0.9f);
    for (std::size_t i = 0; i < extended.size(); ++i) {
        const float t = TimeAt(i);
        float loudness = 0.0f;
        for (const float at : {2.5f, 8.0f}) {
            loudness += synth::Swell(t - at, 1.0f, 3.0f);
        }
        extended[i] += 0.8f * cheer.Band(cheerNoise.Next()) * loudness;
    }
    // The extra second at the end fades into the first as the first fades in.
    synth::Samples sound(extended.begin(), extended.begin() + static_cast<std::ptrdiff_t>(loop));
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        sound[i] = sound[i] * in + extended[loop + i] * (1.0f - in);
    }
    synth::FinishLoop(sound, 0.35f);
    return sound;
}

}  // namespace kestrava::sounds
