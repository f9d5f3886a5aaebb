/*
 * Gives the shots' names as compile-time constants, each with a text equal to its own identifier.
 * SubjectsOf looks a shot up by this text to decide which fighters ShotFraming keeps in the
 * picture, and a name without an entry there counts as showing both. The views point at string
 * literals, which live as long as the program, so they can serve as keys in its static map.
 */
#pragma once

#include <string_view>

// The names of the director's shots, as CameraManager::LastShot reports the last one asked for.
namespace kestrava::ShotNames {

inline constexpr std::string_view SwitchToShoulderCamera = "SwitchToShoulderCamera";
inline constexpr std::string_view SwitchToStabCamera = "SwitchToStabCamera";
inline constexpr std::string_view SwitchToJumpAttackCamera = "SwitchToJumpAttackCamera";
inline constexpr std::string_view SwitchToFrontCamera = "SwitchToFrontCamera";
// Framed on the hero alone, as is SwitchToHeroDieCamera.
inline constexpr std::string_view SwitchToArenaHeroCamera = "SwitchToArenaHeroCamera";
inline constexpr std::string_view SwitchToArenaTigerCamera = "SwitchToArenaTigerCamera";
inline constexpr std::string_view SwitchToHeroDieCamera = "SwitchToHeroDieCamera";
inline constexpr std::string_view SwitchToTigerDieCamera = "SwitchToTigerDieCamera";
inline constexpr std::string_view SwitchToTigerRoarCamera = "SwitchToTigerRoarCamera";
inline constexpr std::string_view SwitchToTigerVictoryCamera = "SwitchToTigerVictoryCamera";
inline constexpr std::string_view TweenToDodgeCamera = "TweenToDodgeCamera";
inline constexpr std::string_view TweenToShoulderCamera = "TweenToShoulderCamera";
inline constexpr std::string_view SwitchToTigerFrontCam = "SwitchToTigerFrontCam";
inline constexpr std::string_view SwitchToHeroStalemateCamera = "SwitchToHeroStalemateCamera";
// Has no entry in SubjectsOf, so both fighters are framed, while SwitchToTigerFailStalemateCamera
// frames the tiger alone.
inline constexpr std::string_view SwitchToTigerWinStalemateCamera = "SwitchToTigerWinStalemateCamera";
inline constexpr std::string_view SwitchToTigerFailStalemateCamera = "SwitchToTigerFailStalemateCamera";
inline constexpr std::string_view TweenToStalemateCam1 = "TweenToStalemateCam1";
inline constexpr std::string_view SwitchToStalemateCam2 = "SwitchToStalemateCam2";
inline constexpr std::string_view SwitchToStalemateCam3 = "SwitchToStalemateCam3";

}  // namespace kestrava::ShotNames
