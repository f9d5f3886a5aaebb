#pragma once

namespace kestrava {

class World;

// Registers the scenes the game has so far by name: "Loading", "Game", "Endless" and
// "Achievements", and the game's sounds and pictures.
void RegisterScenes(World& world);

}  // namespace kestrava
