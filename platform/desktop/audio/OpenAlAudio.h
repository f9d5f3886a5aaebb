#pragma once

#include <memory>

#include "engine/AudioDevice.h"
#include "engine/Time.h"

namespace kestrava {

// The desktop's sound output: OpenAL Soft on the default device. When no device can be opened it
// returns a silent device (timed by the world's `clock`) that says why (the world logs it once) and the game plays on.
std::unique_ptr<AudioDevice> OpenDesktopAudio(const Time& clock);

}  // namespace kestrava
