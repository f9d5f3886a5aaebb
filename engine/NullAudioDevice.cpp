#include "engine/NullAudioDevice.h"

#include <cmath>

#include "engine/Time.h"

namespace kestrava {
namespace {

// A clip counts as over this close to its end: the real clock adds up frame steps in floating
// point, and 30 steps of 1/60 s should end a half-second sound.
constexpr double EndTolerance = 1e-6;

}  // namespace

NullAudioDevice::NullAudioDevice(const Time& clock, std::string unavailableReason)
    : clock_(&clock), unavailableReason_(std::move(unavailableReason)) {}

std::string NullAudioDevice::Description() const {
    return IsAvailable() ? "silent output (no sound is made)" : unavailableReason_;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    return voice >= 1 && voice <= voices_.size() && voices_[voice - 1].exists ? &voices_[voice - 1] : nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    return voice >= 1 && voice <= voices_.size() && voices_[voice - 1].exists ? &voices_[voice - 1] : nullptr;
}

double NullAudioDevice::Now() const { return clock_->unscaledTime; }

double NullAudioDevice::Position(const Voice& voice) const {
    const double travelled =
        voice.anchorPosition + (Now() - voice.anchorTime) * static_cast<double>(voice.settings.pitch);
    if (voice.settings.loop && voice.length > 0.0) {
        return std::fmod(travelled, voice.length);
    }
    return travelled;
}

bool NullAudioDevice::Sounds(const Voice& voice) const {
    if (!voice.started) {
        return false;
    }
    if (voice.settings.loop) {
        return voice.length > 0.0;  // a clip of no length has nothing to repeat
    }
    return Position(voice) < voice.length - EndTolerance;
}

VoiceId NullAudioDevice::CreateVoice() {
    voices_.push_back(Voice{});
    voices_.back().exists = true;
    ++voiceCount_;
    return static_cast<VoiceId>(voices_.size());
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        *v = Voice{};  // the id is not handed out again
        --voiceCount_;
    }
}

void NullAudioDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    Voice* found = Find(voice);
    if (!found) {
        return;
    }
    Voice& v = *found;
    v.clip = clip.name;
    v.length = clip.length;
    v.settings = settings;
    v.started = true;
    v.anchorPosition = 0.0;
    v.anchorTime = Now();
    ++playCount_;
}

void NullAudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    Voice* found = Find(voice);
    if (!found) {
        return;
    }
    Voice& v = *found;
    if (!Sounds(v)) {
        v.settings = settings;  // nothing sounds: no position to carry over
        return;
    }
    // From now on the clip runs at the new speed from where it has got to.
    v.anchorPosition = Position(v);
    v.anchorTime = Now();
    v.settings = settings;
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->started = false;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Sounds(*v);
}

NullAudioDevice::VoiceReport NullAudioDevice::Report(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (!found) {
        return {};
    }
    const Voice& v = *found;
    const bool sounding = Sounds(v);
    VoiceReport report;
    report.voice = voice;
    report.clip = v.clip;
    report.gain = v.settings.gain;
    report.audibleGain = sounding ? v.settings.gain * listenerGain_ : 0.0f;
    report.pitch = v.settings.pitch;
    report.loop = v.settings.loop;
    report.position = sounding ? Position(v) : 0.0;
    return report;
}

std::vector<NullAudioDevice::VoiceReport> NullAudioDevice::Sounding() const {
    std::vector<VoiceReport> sounding;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].exists && Sounds(voices_[i])) {
            sounding.push_back(Report(static_cast<VoiceId>(i + 1)));
        }
    }
    return sounding;
}

}  // namespace kestrava
