#pragma once

#include <string_view>

#include "engine/Picture.h"

namespace kestrava {

// The picture's name, as a desktop's menu knows the game by it.
inline constexpr std::string_view GameIconName = "GameIcon";
// The side of the icon the game installs, in pixels.
inline constexpr int GameIconSize = 256;

// The game's icon, `size` pixels square (16 to 1024; other sizes are clamped into that range):
// the tiger's striped coat in a round badge, crossed by the hero's spear, on a transparent
// ground.
Picture PaintGameIcon(int size = GameIconSize);

}  // namespace kestrava
