/*
 * Opens the default sound device, chosen by the null name, or a silent one.
 */
#include "platform/desktop/audio/OpenAlAudio.h"

#include "platform/desktop/audio/OpenAlDevice.h"

namespace kestrava {

std::unique_ptr<AudioDevice> OpenDesktopAudio(const Time& clock) {
    return OpenAlDevice::OpenOrSilent(clock, nullptr);
}

}  // namespace kestrava
