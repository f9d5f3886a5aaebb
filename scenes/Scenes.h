#pragma once

namespace kestrava {

class World;

// Registers the scenes the game has so far by name: "Loading", "Game" and "Endless".
void RegisterScenes(World& world);

}  // namespace kestrava
