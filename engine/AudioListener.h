#pragma once

namespace kestrava {

class World;

// The ear of the game: one master volume over every sound of a world. The sound-mute switch sets
// it to 0 (everything silent, music and effects alike) and back to 1. Sounds keep playing unheard
// while it is 0, so unmuting brings the music back where it has got to.
namespace AudioListener {

// Sets the master volume, 0..1 (1 at start); a value outside is clamped, one that is not a
// number is refused with a log line and the volume stays.
void SetVolume(World& world, float volume);
// The master volume, 0..1.
float Volume(const World& world);

}  // namespace AudioListener
}  // namespace kestrava
