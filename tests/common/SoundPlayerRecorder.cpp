/*
 * Writes each sound message its object receives into a test's journal, as one line that starts
 * with the object's name.
 */
#include "common/SoundPlayerRecorder.h"

#include <sstream>

#include "engine/GameObject.h"

namespace kestrava::testing {

void SoundPlayerRecorder::PlayPitch(float pitch) {
    std::ostringstream text;
    // The stream prints a float without trailing zeros: 1.2 gives "PlayPitch(1.2)", but 1.0 gives
    // "PlayPitch(1)".
    text << "PlayPitch(" << pitch << ")";
    Note(text.str());
}

const MessageTable& SoundPlayerRecorder::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&SoundPlayerRecorder::Play>("Play"),
                                        Receive<&SoundPlayerRecorder::Stop>("Stop"),
                                        Receive<&SoundPlayerRecorder::PlayPitch>("PlayPitch"),
                                    });
    return table;
}

void SoundPlayerRecorder::Note(const std::string& what) const {
    // Without a journal the message is still taken, but leaves no line.
    if (journal) {
        journal->Write(GetGameObject().name + ": " + what);
    }
}

}  // namespace kestrava::testing
