#pragma once

#include <string_view>

// The names of the game's models, declared once: the scene builders name them on figures, mesh
// renderers and backdrops; the builders in this folder register them under them.
namespace kestrava::ModelNames {

// The two fighters, figures of parts posed by their animation graphs.
inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view Tiger = "Tiger";
// The arena with its stands and surroundings, and the sky dome behind it.
inline constexpr std::string_view Arena = "Arena";
inline constexpr std::string_view Sky = "Sky";
// The plain meshes.
inline constexpr std::string_view Plane = "Plane";
inline constexpr std::string_view Quad = "Quad";
inline constexpr std::string_view Cube = "Cube";
inline constexpr std::string_view Sphere = "Sphere";
inline constexpr std::string_view Cylinder = "Cylinder";

}  // namespace kestrava::ModelNames
