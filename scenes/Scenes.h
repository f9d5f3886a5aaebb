#pragma once

#include <string_view>

namespace kestrava {

class World;

// The scene the game starts in: the splash with the studio's logos, which leads to the menu.
inline constexpr std::string_view FirstScene = "Splash";

// Registers the game's scenes by name: "Splash", "Loading", "Menu", "Info", "Game", "Endless" and
// "Achievements", and the game's sounds, pictures and models.
void RegisterScenes(World& world);

}  // namespace kestrava
