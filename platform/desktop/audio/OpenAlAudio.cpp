#include "platform/desktop/audio/OpenAlAudio.h"

#include "engine/NullAudioDevice.h"

namespace kestrava {

// Silent until the OpenAL device is in.
std::unique_ptr<AudioDevice> OpenDesktopAudio(const Time& clock) {
    return std::make_unique<NullAudioDevice>(clock, "OpenAL is not built in yet");
}

}  // namespace kestrava
