#pragma once

#include <string>

#include "common/MessageJournal.h"
#include "engine/Component.h"

namespace kestrava::testing {

// Stands in for a sound player: "Play", "Stop" and "PlayPitch" with the pitch.
class SoundPlayerRecorder : public Component {
public:
    KESTRAVA_COMPONENT(SoundPlayerRecorder)

    MessageJournal* journal = nullptr;

    void Play() { Note("Play"); }
    void Stop() { Note("Stop"); }
    void PlayPitch(float pitch);

    const MessageTable& Messages() const override;

private:
    void Note(const std::string& what) const;
};

}  // namespace kestrava::testing
