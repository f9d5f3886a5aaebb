/*
 * Turns colour functions of the unit square into RGBA pictures, and supplies the distance shapes,
 * coverage and layering those functions are built from. AddPainted wraps each recipe in a callback
 * for the library; when that callback runs, PaintPicture samples the recipe's painter once per
 * pixel.
 */
#include "scenes/pictures/Painting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/PictureLibrary.h"

namespace kestrava {

namespace painting {

// Coverage is one half on the edge itself, full at soft / 2 inside and none at soft / 2 outside,
// so soft must not be zero.
float Inside(float d, float soft) { return Clamp01(0.5f - d / soft); }

float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - 0.5f) - halfW + radius;
    const float qy = std::fabs(y - 0.5f) - halfH + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The box is measured shrunk by radius and then grown back, which rounds the corners; the min
    // term supplies the negative distances inside.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // Clamping to the ends gives a stroke round caps. The two ends must differ, or this divides
    // zero by zero.
    const float t = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
    const float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}

Color Over(Color below, Color above) {
    const float a = above.a + below.a * (1.0f - above.a);
    if (a <= 0.0f) {
        return {above.r, above.g, above.b, 0.0f};
    }
    // Colours are not premultiplied, so each is weighted by its alpha and divided by the total,
    // which the check above keeps from being zero.
    auto channel = [&](float b, float t) { return (t * above.a + b * below.a * (1.0f - above.a)) / a; };
    return {channel(below.r, above.r), channel(below.g, above.g), channel(below.b, above.b), a};
}

Color Paint(Color c, float coverage) { return c.WithAlpha(c.a * Clamp01(coverage)); }

Picture PaintPicture(std::string_view name, int size, Painter painter) {
    Picture picture = Picture::Blank(std::string(name), size, size);
    if (!painter || picture.rgba.empty()) {
        return picture;  // the library refuses it and says why
    }
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    const auto cells = static_cast<float>(size);
    std::uint8_t* out = picture.rgba.data();
    // Rows are kept from the top down; the painter's y runs up.
    for (int row = 0; row < size; ++row) {
        // The half samples pixel centres: at size 128 the top row gets y = 127.5 / 128.
        const float y = (static_cast<float>(size - 1 - row) + 0.5f) / cells;
        for (int column = 0; column < size; ++column) {
            const Color c = painter((static_cast<float>(column) + 0.5f) / cells, y);
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(c.a);
            out += 4;
        }
    }
    return picture;
}

}  // namespace painting

void AddPainted(PictureLibrary& library, std::span<const PictureRecipe> recipes) {
    for (const PictureRecipe& recipe : recipes) {
        // The recipe is captured by copy, so a later call does not reach back into the span.
        library.AddPainter(std::string(recipe.name), [recipe] {
            return painting::PaintPicture(recipe.name, recipe.size, recipe.painter);
        });
    }
}

}  // namespace kestrava
