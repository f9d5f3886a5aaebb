#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace kestrava {

// The sounds of the game by name: scenes name a sound ("StalemateTap") and a source finds the clip
// here when it plays. The world's audio device holds the library (AudioDevice::Clips), so a
// backend that takes over the sound output takes over the same sounds.
class AudioLibrary {
public:
    // Adds a clip, replacing one of the same name. A clip with a fault is refused with a log line
    // naming the clip and the fault; the result says whether it was added.
    bool Add(AudioClip clip);
    // The same for a clip made once and shared by every world of the run (the game's own
    // sounds): its samples are not copied. A null clip is refused.
    bool Add(std::shared_ptr<const AudioClip> clip);
    // The same for a shared clip whose Fault() was found empty when it was made: the game's own
    // sounds are checked once a run, not again for every world that borrows them.
    void AddChecked(std::shared_ptr<const AudioClip> clip);
    // The clip of that name, or null.
    const AudioClip* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Forgets a clip; sounds already playing it play on.
    void Remove(std::string_view name);
    // The names of every clip, in alphabetical order.
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace kestrava
