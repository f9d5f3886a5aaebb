#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Math.h"

namespace kestrava {

// How a mesh is painted: a picture wrapped over it, tinted by a colour. Renderers share a material
// by holding the same one, so a change to it (a scrolling offset) shows on every one of them.
struct Material {
    // The material's name in the scene ("Water").
    std::string name;
    // The picture's name among the game's pictures; empty paints the plain colour.
    std::string mainTexture;
    // Multiplies the picture.
    Color color = Color::White();
    // Where the picture starts on the mesh, in picture widths and heights; the picture repeats,
    // so (0, 0.25) and (0, 1.25) look the same.
    Vec2 mainTextureOffset;
};

}  // namespace kestrava
