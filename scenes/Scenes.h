#pragma once

#include <string_view>

namespace kestrava {

class World;

// Registers the scenes the game has so far by name: "Loading", "Game" and "Endless", and the
// game's sounds and pictures.
void RegisterScenes(World& world);
// Whether RegisterScenes registers a scene of this name: a program can refuse a name it was
// given before it makes anything.
bool IsSceneOfTheGame(std::string_view name);

}  // namespace kestrava
