#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace kestrava {

// Paints soft-edged shapes into a picture of floating-point colours and hands it over as an
// engine Picture: the front end's logos, icons and teaching pages are painted with it. Places are
// pixels from the top left corner (x right, y down); every edge is anti-aliased over one pixel and
// each shape is blended over what is there, so later shapes lie on top.
class SoftBrush {
public:
    SoftBrush(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The whole picture from `top` at the top row to `bottom` at the bottom row (replacing it).
    void VerticalGradient(Color top, Color bottom);
    // A filled circle; with `feather` above 0 its edge fades over that many pixels (a glow).
    void Disc(Vec2 centre, float radius, Color color, float feather = 1.0f);
    // A ring of the given thickness centred on `radius`.
    void Ring(Vec2 centre, float radius, float thickness, Color color);
    // An ellipse with radii `radii`.
    void Ellipse(Vec2 centre, Vec2 radii, Color color);
    // A thick line with round ends.
    void Line(Vec2 from, Vec2 to, float thickness, Color color);
    // A rectangle from `min` to `max` with corners rounded by `radius`.
    void RoundRect(Vec2 min, Vec2 max, float radius, Color color);
    // A filled triangle.
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    // An arc of a circle from `fromDegrees` to `toDegrees` (0 to the right, growing clockwise on
    // the picture), drawn as a thick line.
    void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness, Color color);
    // An arrow from `from` to `to` with a head of `headSize` pixels.
    void Arrow(Vec2 from, Vec2 to, float thickness, float headSize, Color color);
    // Darkens the corners by up to `strength` (0..1).
    void Vignette(float strength);

    // The painted picture under `name`.
    Picture ToPicture(std::string name) const;

private:
    // Blends `color` with the coverage that `distance` (negative inside, in pixels) gives, over
    // every pixel of the box from `min` to `max`.
    template <typename Distance>
    void Shape(Vec2 min, Vec2 max, Color color, float feather, Distance&& distance);
    void Blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace kestrava
