#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

class World;

// The scene the game starts in: the splash with the studio's logos, which leads to the menu.
inline constexpr std::string_view FirstScene = "Splash";

// Registers the game's scenes by name: "Splash", "Loading", "Menu", "Info", "Game", "Endless" and
// "Achievements", and the game's sounds, pictures and models.
void RegisterScenes(World& world);
// Whether RegisterScenes registers a scene of this name: a program can refuse a name it was
// given before it makes anything.
bool IsSceneOfTheGame(std::string_view name);
// Their names, in alphabetical order.
std::vector<std::string> GameSceneNames();

}  // namespace kestrava
