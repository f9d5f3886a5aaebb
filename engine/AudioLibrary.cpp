/*
 * Keeps shared clips in a map under their own names. Both forms of Add lead through the fault
 * check to AddChecked, which does the storing and replaces an earlier clip of the same name.
 */
#include "engine/AudioLibrary.h"

#include "engine/Log.h"

namespace kestrava {

bool AudioLibrary::Add(AudioClip clip) { return Add(std::make_shared<const AudioClip>(std::move(clip))); }

bool AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) {
        Log::Write("A sound that is not there is not added to the game's sounds");
        return false;
    }
    const std::string fault = clip->Fault();
    if (!fault.empty()) {
        Log::Write("Sound '" + clip->name + "' is not added to the game's sounds: " + fault);
        return false;
    }
    AddChecked(std::move(clip));
    return true;
}

void AudioLibrary::AddChecked(std::shared_ptr<const AudioClip> clip) {
    // Copied out first, because the clip it belongs to is moved away in the next statement.
    std::string name = clip->name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

const AudioClip* AudioLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    // The pointer owns nothing: it stays valid only while the map or another holder keeps the
    // clip.
    return it == clips_.end() ? nullptr : it->second.get();
}

void AudioLibrary::Remove(std::string_view name) {
    const auto it = clips_.find(name);
    if (it != clips_.end()) {
        clips_.erase(it);
    }
}

std::vector<std::string> AudioLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace kestrava
