#include "platform/desktop/audio/OpenAlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/NullAudioDevice.h"

namespace kestrava {
namespace {

constexpr int NamedClipRate = 44100;
// A clip that names its sound but carries none sounds as a soft tone for its length, up to this.
constexpr double LongestNamedClip = 30.0;
// The pitch range handed to OpenAL: above 0 (a source at 0 would never end) and within what
// OpenAL Soft resamples cleanly.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 10.0f;

std::uint64_t Fnv1a(const void* data, std::size_t bytes, std::uint64_t hash = 14695981039346656037ull) {
    const auto* at = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        hash ^= at[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// The sound of a clip that carries only its name: a soft sine, its pitch (a little below to a
// little above middle A) told by the name, fading in and out so it never clicks.
std::vector<std::int16_t> NamedClipTone(const AudioClip& clip) {
    const double seconds = std::min(clip.length, LongestNamedClip);
    const auto frames = static_cast<std::size_t>(seconds * NamedClipRate);
    const std::uint64_t hash = Fnv1a(clip.name.data(), clip.name.size());
    const double hz = 330.0 + static_cast<double>(hash % 331);
    const double fade = std::min(0.02, seconds / 4.0);
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / NamedClipRate;
        const double edge = fade > 0.0 ? std::clamp(std::min(t, seconds - t) / fade, 0.0, 1.0) : 0.0;
        samples[i] =
            AudioClip::ToPcm16(static_cast<float>(0.3 * edge * std::sin(6.283185307179586 * hz * t)));
    }
    return samples;
}

float Clamped(float value, float low, float high, float notANumber) {
    return std::isnan(value) ? notANumber : std::clamp(value, low, high);
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(const char* deviceName, std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        whyNot = deviceName ? std::string("OpenAL Soft could not open the sound device '") + deviceName + "'"
                            : std::string("OpenAL Soft found no sound device");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        whyNot = "OpenAL Soft opened the sound device but could not start playing on it";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

std::unique_ptr<AudioDevice> OpenAlDevice::OpenOrSilent(const Time& clock, const char* deviceName) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = Open(deviceName, whyNot);
    if (device) {
        return device;
    }
    return std::make_unique<NullAudioDevice>(clock, whyNot);
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    MakeCurrent();
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "";
    alListenerf(AL_GAIN, listenerGain_);
}

OpenAlDevice::~OpenAlDevice() {
    MakeCurrent();
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (auto& [voice, source] : voices_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [key, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    if (alcGetCurrentContext() == context_) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::string OpenAlDevice::Description() const { return "OpenAL Soft, '" + name_ + "'"; }

void OpenAlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) {
        alcMakeContextCurrent(context_);
    }
}

ALuint OpenAlDevice::SourceOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second;
}

VoiceId OpenAlDevice::CreateVoice() {
    MakeCurrent();
    alGetError();  // start from a clean slate: only this call's failure counts
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        return 0;  // out of sources
    }
    // Every voice sounds from where the listener is, at full level: the game has no positions.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    const VoiceId voice = nextVoice_++;
    voices_.emplace(voice, source);
    return voice;
}

void OpenAlDevice::DestroyVoice(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    MakeCurrent();
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    voices_.erase(it);
}

void OpenAlDevice::Apply(ALuint source, const VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, Clamped(settings.gain, 0.0f, 1.0f, 0.0f));
    alSourcef(source, AL_PITCH, Clamped(settings.pitch, MinPitch, MaxPitch, 1.0f));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
    std::pair<std::string, std::uint64_t> key{clip.name, clip.Fingerprint()};
    if (const auto it = buffers_.find(key); it != buffers_.end()) {
        return it->second;
    }
    std::vector<std::int16_t> made;
    const std::vector<std::int16_t>* samples = &clip.samples;
    int rate = clip.sampleRate;
    if (clip.samples.empty()) {
        if (clip.heldFingerprint != 0) {
            return 0;  // its samples went when another output held them
        }
        made = NamedClipTone(clip);
        samples = &made;
        rate = NamedClipRate;
    }
    if (samples->empty()) {
        return 0;  // a clip of no length has nothing to play
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    // The clip's own 16-bit samples: OpenAL keeps its copy as they are.
    alBufferData(buffer, AL_FORMAT_MONO16, samples->data(),
                 static_cast<ALsizei>(samples->size() * sizeof(std::int16_t)), rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(std::move(key), buffer);
    return buffer;
}

bool OpenAlDevice::HoldEverySound() {
    MakeCurrent();
    bool held = true;
    for (const std::string& name : Clips().Names()) {
        const AudioClip* clip = Clips().Find(name);
        if (clip && !clip->samples.empty() && clip->Fault().empty()) {
            held = BufferFor(*clip) != 0 && held;
        }
    }
    return held;
}

void OpenAlDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    const ALuint source = SourceOf(voice);
    if (source == 0) {
        return;
    }
    MakeCurrent();
    alSourceStop(source);
    const ALuint buffer = clip.Fault().empty() ? BufferFor(clip) : 0;
    if (buffer == 0) {
        return;  // nothing to play: the voice stays silent, as a clip of no length would
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source, settings);
    alSourcePlay(source);
}

void OpenAlDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const ALuint source = SourceOf(voice);
    if (source == 0) {
        return;
    }
    MakeCurrent();
    Apply(source, settings);
}

void OpenAlDevice::Stop(VoiceId voice) {
    const ALuint source = SourceOf(voice);
    if (source == 0) {
        return;
    }
    MakeCurrent();
    alSourceStop(source);
}

bool OpenAlDevice::IsPlaying(VoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (source == 0) {
        return false;
    }
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlDevice::SetListenerGain(float gain) {
    if (std::isnan(gain)) {
        return;
    }
    listenerGain_ = std::clamp(gain, 0.0f, 1.0f);
    MakeCurrent();
    alListenerf(AL_GAIN, listenerGain_);
}

}  // namespace kestrava
