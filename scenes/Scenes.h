#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

class World;

// Registers the scenes the game has so far by name: "Loading", "Game", "Endless" and
// "Achievements", and the game's sounds and pictures.
void RegisterScenes(World& world);
// Whether RegisterScenes registers a scene of this name: a program can refuse a name it was
// given before it makes anything.
bool IsSceneOfTheGame(std::string_view name);
// Their names, in alphabetical order.
std::vector<std::string> GameSceneNames();

}  // namespace kestrava
