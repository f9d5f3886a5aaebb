#pragma once

#include <span>
#include <string_view>

#include "engine/Color.h"
#include "engine/Picture.h"

namespace kestrava {

class PictureLibrary;

// How the game paints its pictures: each is a function of the point (x, y), both 0..1 across
// the picture with y up, that gives the colour there; the helpers below are the shapes and the
// blending the painters share. Painted when first wanted, never loaded from files.
namespace painting {

// A picture's colour at (x, y), both 0..1, y up.
using Painter = Color (*)(float x, float y);

// A pixel of a 128-pixel picture, in picture units: edges are smoothed over about this much.
inline constexpr float Pixel = 1.0f / 128.0f;

// 1 inside a shape whose signed distance is `d` (negative inside), smoothed at the edge.
float Inside(float d, float soft = 1.5f * Pixel);
// The signed distance to a box centred in the picture, of half sizes `halfW` × `halfH`, its
// corners rounded by `radius`.
float RoundedBox(float x, float y, float halfW, float halfH, float radius);
// The distance to the segment from (ax, ay) to (bx, by).
float Segment(float x, float y, float ax, float ay, float bx, float by);
// `above` laid over `below` (straight alpha).
Color Over(Color below, Color above);
// `c` covering a share `coverage` (0..1) of the pixel.
Color Paint(Color c, float coverage);

// Paints a square picture of `size` pixels a side called `name`, each pixel the painter's colour
// at its centre.
Picture PaintPicture(std::string_view name, int size, Painter painter);

}  // namespace painting

// One picture to paint: its name (declared once in PictureNames.h or beside its painter), its
// size in pixels a side, and its painter.
struct PictureRecipe {
    std::string_view name;
    int size = 128;
    painting::Painter painter = nullptr;
};

// Adds every recipe's picture to `library`, to be painted when it is first wanted (each comes out
// the same whichever thread paints it). A picture the library refuses is logged by it, naming the
// picture.
void AddPainted(PictureLibrary& library, std::span<const PictureRecipe> recipes);

}  // namespace kestrava
