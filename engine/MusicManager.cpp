/*
 * Keeps one music manager in charge of a looping AudioSource and makes later ones defer to it.
 * Awake decides which role a manager has; one that gave way forwards its calls to the survivor,
 * while the other starts its clip through PlayIfSilent.
 */
#include "engine/MusicManager.h"

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace kestrava {

MusicManager* MusicManager::Find(const World& world) { return world.FindComponent<MusicManager>(true); }

MusicManager* MusicManager::Survivor() const {
    // Once the older manager is gone, Find may return this very object; answering null then keeps
    // the forwarding methods from calling themselves forever.
    MusicManager* older = gaveWay_ ? Find(GetWorld()) : nullptr;
    return older != this ? older : nullptr;
}

void MusicManager::Awake() {
    GameObject& object = GetGameObject();
    auto* existing = GetComponent<AudioSource>();
    MusicManager* older = Find(GetWorld());
    if (older && older != this) {
        gaveWay_ = true;
        if (existing) {
            // This object lives on until the end of the frame, so its own source is silenced now
            // and does not sound over the older one.
            existing->playOnAwake = false;
            existing->Stop();
        }
        // A newcomer without music leaves the older manager's clip running.
        if (!music.empty()) {
            older->SetMusic(music);
        }
        GetWorld().Destroy(object);
        return;
    }
    if (object.name != ObjectName) {
        Log::Write(Describe() + ": the sound-mute switch looks for the music on an object named '" +
                   std::string(ObjectName) + "'; this one will not be muted");
    }
    object.GetTransform().Root().GetGameObject().DontDestroyOnLoad();
    source_ = existing ? existing : &object.AddComponent<AudioSource>();
    source_->playOnAwake = false;
    source_->loop = true;
    // Applies a Mute that came before the source was known.
    source_->mute = muted_;
}

void MusicManager::OnEnable() { PlayIfSilent(); }

// Does nothing when OnEnable has already started the clip, as PlayIfSilent leaves the same playing
// clip alone.
void MusicManager::Start() { PlayIfSilent(); }

void MusicManager::PlayIfSilent() {
    if (gaveWay_ || !source_ || music.empty()) {
        return;
    }
    if (source_->clip == music && source_->IsPlaying()) {
        return;
    }
    source_->clip = music;
    source_->loop = true;
    source_->Play();
}

void MusicManager::SetMusic(std::string_view clip) {
    if (gaveWay_) {
        if (MusicManager* survivor = Survivor()) {
            survivor->SetMusic(clip);
        }
        return;
    }
    music = std::string(clip);
    if (!source_) {
        return;  // not awake yet: the music starts when it wakes
    }
    if (music.empty()) {
        source_->Stop();
        source_->clip.clear();
        return;
    }
    // On an inactive source only the name is kept, and OnEnable starts the new clip later.
    if (source_->IsActiveAndEnabled()) {
        PlayIfSilent();
    }
}

const std::string& MusicManager::Music() const {
    const MusicManager* survivor = Survivor();
    return survivor ? survivor->music : music;
}

bool MusicManager::IsPlaying() const {
    if (gaveWay_) {
        const MusicManager* survivor = Survivor();
        return survivor && survivor->IsPlaying();
    }
    return source_ && source_->IsPlaying();
}

void MusicManager::Mute(bool muted) {
    if (gaveWay_) {
        if (MusicManager* survivor = Survivor()) {
            survivor->Mute(muted);
        }
        return;
    }
    muted_ = muted;
    if (source_) {
        source_->mute = muted;
        source_->Refresh();
    }
}

bool MusicManager::IsMuted() const {
    const MusicManager* survivor = Survivor();
    return survivor ? survivor->IsMuted() : muted_;
}

}  // namespace kestrava
