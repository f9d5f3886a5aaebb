/*
 * Converts sounds between floats and 16-bit samples, identifies them by a hash and checks that
 * they are consistent. A clip made from samples gets its length from their count and the rate, and
 * Fault later compares the two again. Letting the samples go stores their hash first, so
 * Fingerprint gives the same answer before and after.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace kestrava {

std::int16_t AudioClip::ToPcm16(float sample) {
    // Tested first because clamp lets NaN through, and rounding it to an integer has no defined
    // result. For ordinary input, 0.5 becomes 16383.5 and rounds to 16384, while -1 gives -32767,
    // so -32768 is never produced.
    if (std::isnan(sample)) {
        return 0;
    }
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FullScale));
}

AudioClip AudioClip::FromSamples(std::string name, const std::vector<float>& samples, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    // 22050 samples at 44100 per second last 0.5 s; a rate of 0 or less skips the division and
    // gives length 0.
    clip.length = sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    clip.samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Read from the float, since the 16-bit value no longer shows it. Infinity sets the flag
        // too, although it is stored as full scale, not as silence.
        clip.unreadableSamples = clip.unreadableSamples || !std::isfinite(samples[i]);
        clip.samples[i] = ToPcm16(samples[i]);
    }
    return clip;
}

std::vector<float> AudioClip::Floats() const {
    std::vector<float> floats(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        floats[i] = static_cast<float>(samples[i]) / static_cast<float>(FullScale);
    }
    return floats;
}

AudioClip AudioClip::Named(std::string name, double seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.length = seconds;
    return clip;
}

namespace {

// Passing an earlier result as `hash` continues that hash over more data; zero bytes return it
// unchanged.
std::uint64_t Fnv1a(const void* data, std::size_t bytes, std::uint64_t hash = 14695981039346656037ull) {
    const auto* at = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        hash ^= at[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::uint64_t AudioClip::Fingerprint() const {
    if (samples.empty()) {
        return heldFingerprint != 0 ? heldFingerprint : Fnv1a(&length, sizeof length);
    }
    // Four samples at a time (a sound output may fingerprint a clip at every play: the music is a
    // million samples).
    std::uint64_t hash = Fnv1a(&sampleRate, sizeof sampleRate) ^ samples.size();
    const std::size_t words = samples.size() / 4;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word = 0;
        // Copying the bytes avoids reading 16-bit samples through a pointer of another type.
        std::memcpy(&word, samples.data() + 4 * i, sizeof word);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        // Multiplication carries changes only towards higher bits; the shift brings them back
        // down.
        hash ^= hash >> 29;
    }
    // Hashes the zero to three samples left over: 10 samples make two words and leave 4 bytes.
    return Fnv1a(samples.data() + 4 * words, (samples.size() % 4) * sizeof(std::int16_t), hash);
}

void AudioClip::LetSamplesGo() {
    if (samples.empty()) {
        return;
    }
    if (heldFingerprint == 0) {
        heldFingerprint = Fingerprint();
    }
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    std::vector<std::int16_t>().swap(samples);
}

std::string AudioClip::Fault() const {
    if (name.empty()) {
        return "it has no name";
    }
    if (!std::isfinite(length) || length < 0.0) {
        std::ostringstream text;
        text << "its length of " << length << " s is not a length";
        return text.str();
    }
    // A clip with only a name and a length is complete here, so its rate of 0 is no fault.
    if (samples.empty()) {
        return {};
    }
    if (sampleRate <= 0) {
        return "it has samples but no sample rate";
    }
    const double fromSamples = static_cast<double>(samples.size()) / sampleRate;
    // Allows half a sample of rounding, about 0.000011 s at 44100 per second.
    if (std::abs(fromSamples - length) > 0.5 / sampleRate) {
        std::ostringstream text;
        text << "its length of " << length << " s disagrees with its " << samples.size() << " samples at "
             << sampleRate << " per second";
        return text.str();
    }
    if (unreadableSamples) {
        return "a sample is not a number";
    }
    return {};
}

}  // namespace kestrava
