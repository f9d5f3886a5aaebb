#pragma once

#include <string_view>

// Names the camera's components are called by from other files (the fighters' animation
// events), declared once.
namespace kestrava::CameraNames {

// The shake's stronger and weaker kicks.
inline constexpr std::string_view LongShake = "LongShake";
inline constexpr std::string_view HalfShake = "HalfShake";

}  // namespace kestrava::CameraNames
