#include "engine/AudioClip.h"

#include <cmath>
#include <sstream>

namespace kestrava {

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.length = sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    clip.samples = std::move(samples);
    return clip;
}

AudioClip AudioClip::Named(std::string name, double seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.length = seconds;
    return clip;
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
    if (samples.empty()) {
        return {};
    }
    if (sampleRate <= 0) {
        return "it has samples but no sample rate";
    }
    const double fromSamples = static_cast<double>(samples.size()) / sampleRate;
    if (std::abs(fromSamples - length) > 0.5 / sampleRate) {
        std::ostringstream text;
        text << "its length of " << length << " s disagrees with its " << samples.size() << " samples at "
             << sampleRate << " per second";
        return text.str();
    }
    for (const float sample : samples) {
        if (!std::isfinite(sample)) {
            return "a sample is not a number";
        }
    }
    return {};
}

}  // namespace kestrava
