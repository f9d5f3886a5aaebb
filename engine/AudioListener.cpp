/*
 * Passes the master volume to the world's audio device and reads it back from there, keeping no
 * copy.
 */
#include "engine/AudioListener.h"

#include <cmath>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace kestrava::AudioListener {

void SetVolume(World& world, float volume) {
    // Infinity is not caught here and goes on to the clamp.
    if (std::isnan(volume)) {
        Log::Write("The master volume cannot be set to a value that is not a number; it stays as it was");
        return;
    }
    world.Audio().SetListenerGain(Clamp01(volume));
}

float Volume(const World& world) { return world.Audio().ListenerGain(); }

}  // namespace kestrava::AudioListener
