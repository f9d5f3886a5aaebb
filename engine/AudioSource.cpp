#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {

AudioDevice& AudioSource::Device() const { return GetWorld().Audio(); }

void AudioSource::ForgetVoicesOfAnotherDevice() {
    const std::uint64_t serial = Device().Serial();
    if (serial != deviceSerial_) {
        // The old output is gone with its voices; new ones are made on demand.
        voice_ = 0;
        looping_ = false;
        oneShots_.clear();
        deviceSerial_ = serial;
    }
}

void AudioSource::ReportOnce(bool& reported, const std::string& line) const {
    if (!reported) {
        reported = true;
        Log::Write(line);
    }
}

float AudioSource::UsedVolume() const {
    if (std::isnan(volume)) {
        ReportOnce(volumeReported_, Describe() + ": a volume that is not a number plays as 0");
        return 0.0f;
    }
    return Clamp01(volume);
}

float AudioSource::UsedPitch() const {
    if (std::isnan(pitch)) {
        ReportOnce(pitchReported_, Describe() + ": a pitch that is not a number plays as 1");
        return 1.0f;
    }
    return Clamp(pitch, MinPitch, MaxPitch);
}

VoiceSettings AudioSource::Settings(float volumeScale, bool looped) const {
    VoiceSettings settings;
    settings.gain = mute ? 0.0f : Clamp01(UsedVolume() * volumeScale);
    settings.pitch = UsedPitch();
    settings.loop = looped;
    return settings;
}

const AudioClip* AudioSource::ClipToPlay(std::string_view name, std::string_view what) {
    if (!IsActiveAndEnabled()) {
        ReportOnce(offReported_, Describe() + " cannot " + std::string(what) +
                                     ": it is switched off or its object is inactive");
        return nullptr;
    }
    if (name.empty()) {
        ReportOnce(noClipReported_, Describe() + " cannot " + std::string(what) + ": it names no sound");
        return nullptr;
    }
    const AudioClip* found = Device().Clips().Find(name);
    if (!found &&
        std::find(missingReported_.begin(), missingReported_.end(), name) == missingReported_.end()) {
        missingReported_.emplace_back(name);
        Log::Write(Describe() + " cannot " + std::string(what) + ": the game has no sound named '" +
                   std::string(name) + "'");
    }
    return found;
}

void AudioSource::Play() {
    ForgetVoicesOfAnotherDevice();
    AudioDevice& device = Device();
    if (voice_ != 0) {
        device.Stop(voice_);
    }
    looping_ = false;
    const AudioClip* found = ClipToPlay(clip, "play");
    if (!found) {
        return;
    }
    if (voice_ == 0) {
        voice_ = device.CreateVoice();
        if (voice_ == 0) {
            ReportOnce(noVoiceReported_,
                       Describe() + " cannot play '" + clip + "': the sound output has no voice left");
            return;
        }
    }
    sent_ = Settings(1.0f, loop);
    device.Play(voice_, *found, sent_);
    looping_ = sent_.loop;
    refreshed_.reset();
    SetLateUpdating(true);
}

void AudioSource::Stop() {
    ForgetVoicesOfAnotherDevice();
    AudioDevice& device = Device();
    if (voice_ != 0) {
        device.Stop(voice_);
    }
    looping_ = false;
    for (const OneShot& shot : oneShots_) {
        device.Stop(shot.voice);
    }
}

bool AudioSource::IsPlaying() const {
    const VoiceId voice = Voice();
    return voice != 0 && Device().IsPlaying(voice);
}

VoiceId AudioSource::Voice() const { return Device().Serial() == deviceSerial_ ? voice_ : 0; }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    ForgetVoicesOfAnotherDevice();
    const AudioClip* found = ClipToPlay(clipName, "play a one-shot");
    if (!found) {
        return;
    }
    if (std::isnan(volumeScale)) {
        Log::Write(Describe() + ": a one-shot of '" + std::string(clipName) +
                   "' at a volume scale that is not a number is not played");
        return;
    }
    AudioDevice& device = Device();
    // A finished one-shot's voice is taken again; past the limit the oldest is cut short.
    auto shot = std::find_if(oneShots_.begin(), oneShots_.end(),
                             [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
    if (shot == oneShots_.end()) {
        if (oneShots_.size() < MaxOneShots) {
            const VoiceId voice = device.CreateVoice();
            if (voice == 0) {
                ReportOnce(noVoiceReported_, Describe() + " cannot play '" + std::string(clipName) +
                                                 "': the sound output has no voice left");
                return;
            }
            oneShots_.push_back({voice, 1.0f, {}});
        } else {
            std::rotate(oneShots_.begin(), oneShots_.begin() + 1, oneShots_.end());
        }
        shot = oneShots_.end() - 1;
    } else {
        // Keep the list oldest first: the one played now goes to the back.
        std::rotate(shot, shot + 1, oneShots_.end());
        shot = oneShots_.end() - 1;
    }
    shot->volumeScale = volumeScale;
    shot->sent = Settings(volumeScale, false);
    device.Play(shot->voice, *found, shot->sent);
    refreshed_.reset();
    SetLateUpdating(true);
}

void AudioSource::Refresh() {
    // Most frames no field has changed since the last look: then there is nothing new to send
    // (a voice that has ended sounds again only through Play, which sends its own settings).
    const Fields now{volume, pitch, loop, mute};
    if (refreshed_ && *refreshed_ == now) {
        return;
    }
    ForgetVoicesOfAnotherDevice();
    AudioDevice& device = Device();
    if (voice_ != 0 && device.IsPlaying(voice_)) {
        const VoiceSettings wanted = Settings(1.0f, loop);
        if (!(wanted == sent_)) {
            device.Adjust(voice_, wanted);
            sent_ = wanted;
        }
    }
    for (OneShot& shot : oneShots_) {
        if (device.IsPlaying(shot.voice)) {
            const VoiceSettings wanted = Settings(shot.volumeScale, false);
            if (!(wanted == shot.sent)) {
                device.Adjust(shot.voice, wanted);
                shot.sent = wanted;
            }
        }
    }
    refreshed_ = now;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) {
        Play();
    }
}

bool AudioSource::Sounding() const {
    const AudioDevice& device = Device();
    if (device.Serial() != deviceSerial_) {
        return false;  // the voices were on an output the world no longer has
    }
    if (voice_ != 0 && device.IsPlaying(voice_)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return device.IsPlaying(shot.voice); });
}

void AudioSource::LateUpdate() {
    // Refresh's own first look, made here without the call: most frames no field has changed.
    if (!refreshed_ || !(*refreshed_ == Fields{volume, pitch, loop, mute})) {
        Refresh();
    }
    // A loop it set going, alone on the output it was played on, needs no asking (the music and
    // the crowd, every frame of a match). A loop turned off reaches the voice in the refresh above.
    if (looping_ && sent_.loop && oneShots_.empty() && Device().Serial() == deviceSerial_) {
        return;
    }
    // With nothing sounding a refresh sends nothing (Play and PlayOneShot send their own
    // settings), so the source sits out the late updates until one of them is called.
    if (!Sounding()) {
        SetLateUpdating(false);
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    ForgetVoicesOfAnotherDevice();
    AudioDevice& device = Device();
    if (voice_ != 0) {
        device.DestroyVoice(voice_);
        voice_ = 0;
    }
    for (const OneShot& shot : oneShots_) {
        device.DestroyVoice(shot.voice);
    }
    oneShots_.clear();
}

}  // namespace kestrava
