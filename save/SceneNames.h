#pragma once

#include <string_view>

// The scenes of the game, by the names the game loads them with.
namespace kestrava::SceneNames {

inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Endless = "Endless";
inline constexpr std::string_view Achievements = "Achievements";
inline constexpr std::string_view Info = "Info";

}  // namespace kestrava::SceneNames
