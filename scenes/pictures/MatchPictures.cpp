/*
 * Draws the match's pictures from formulas: each painter maps a point of the unit square, y
 * running up, to a colour and keeps no state between calls. Most of them build a distance that is
 * negative inside the shape, turn it into coverage with Inside and Paint, and stack layers with
 * Over, the dark or wide layer first and the bright or narrow one on top. The recipe table ties
 * each painter to a name and a pixel size, and is what gets registered with the library.
 */
#include "scenes/pictures/MatchPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "scenes/pictures/Painting.h"
#include "scenes/pictures/PictureNames.h"

namespace kestrava {

namespace {

using namespace painting;

// The pictures shown big (marks, slashes, panels) are painted at this size; icons, meters and
// soft overlays at the small one.
constexpr int Large = 256;
constexpr int Small = 128;

Color White(float, float) { return Color::White(); }

Color HealthSlot(float x, float y) {
    const float d = RoundedBox(x, y, 0.46f, 0.42f, 0.12f);
    const float shine = 0.75f + 0.25f * y;
    return Paint(Color{shine, shine, shine, 1.0f}, Inside(d));
}

Color Frame(float x, float y) {
    const float d = RoundedBox(x, y, 0.48f, 0.46f, 0.1f);
    Color out = Paint(Color{0.95f, 0.9f, 0.75f, 0.85f}, Inside(d));
    // Adding 0.03 to the distance shrinks the shape by that much on every side, so the pale layer
    // stays visible as a rim. Inside it the alphas combine to 0.8 + 0.85 * 0.2 = 0.97.
    return Over(out, Paint(Color{0.06f, 0.05f, 0.05f, 0.8f}, Inside(d + 0.03f)));
}

Color PowerFiller(float x, float y) {
    const Color low{1.0f, 0.85f, 0.2f, 1.0f}, high{1.0f, 0.35f, 0.1f, 1.0f};
    // A bright band centred on y = 0.7, where the factor peaks at 1.15. Channels pushed above 1
    // are clamped when the pixel is turned into bytes.
    const float shine = 0.8f + 0.35f * std::exp(-std::pow((y - 0.7f) * 5.0f, 2.0f));
    const Color c{Lerp(low.r, high.r, x) * shine, Lerp(low.g, high.g, x) * shine, Lerp(low.b, high.b, x),
                  1.0f};
    return Paint(c, Inside(RoundedBox(x, y, 0.49f, 0.4f, 0.08f)));
}

Color Glow(float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f) * 2.0f;
    // Clamped before squaring, otherwise the corners, where r is about 1.41, would square a
    // negative number and light up again. Halfway out the alpha is 0.25.
    return Paint(Color::White(), std::pow(Clamp01(1.0f - r), 2.0f));
}

Color Ring(float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    // A band 0.06 to either side of radius 0.42, so from 0.36 to 0.48; Disc's radius of 0.36 just
    // fills the hole.
    return Paint(Color::White(), Inside(std::fabs(r - 0.42f) - 0.06f));
}

Color Disc(float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    return Paint(Color::White(), Inside(r - 0.36f));
}

// A pointing hand, finger up: white with a dark outline, so it reads on sand and sky alike.
Color Hand(float x, float y) {
    // The smallest of the distances is the union of the parts. Adding 0.18 to py moves the palm's
    // centre down from 0.5 to 0.32.
    auto shape = [](float px, float py) {
        float d = RoundedBox(px, py + 0.18f, 0.2f, 0.17f, 0.1f);                // palm
        d = std::min(d, Segment(px, py, 0.45f, 0.45f, 0.45f, 0.86f) - 0.065f);  // index finger
        d = std::min(d, Segment(px, py, 0.27f, 0.35f, 0.2f, 0.5f) - 0.055f);    // thumb
        d = std::min(d, Segment(px, py, 0.56f, 0.42f, 0.56f, 0.56f) - 0.055f);  // folded fingers
        d = std::min(d, Segment(px, py, 0.66f, 0.38f, 0.66f, 0.5f) - 0.05f);
        return d;
    };
    const float d = shape(x, y);
    // Subtracting from the distance grows the shape, which leaves a dark border 0.025 wide once
    // the white hand covers the middle.
    Color out = Paint(Color{0.1f, 0.1f, 0.12f, 1.0f}, Inside(d - 0.025f));
    return Over(out, Paint(Color::White(), Inside(d)));
}

Color HurtOverlay(float x, float y) {
    // Stretching x makes the sides redder than the top and bottom: r is 1.2 at the middle of a
    // side, for an alpha of about 0.83, but 1.0 at the middle of the top, for about 0.61.
    const float r = std::hypot((x - 0.5f) * 1.2f, y - 0.5f) * 2.0f;
    return Color{0.75f, 0.0f, 0.0f, Clamp01((r - 0.45f) * 1.3f) * 0.85f};
}

Color ClawMark(float x, float y) {
    float d = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = 0.2f * static_cast<float>(i - 1);
        // A gash bows a little and tapers towards both ends.
        const float ax = 0.25f + o, ay = 0.85f, bx = 0.6f + o, by = 0.12f;
        // How far along the gash the nearest point lies, 0 at its lower end and 1 at its upper
        // one; it sets the half-width below, from 0.004 at the ends to 0.039 in the middle.
        const float along = Clamp01(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) /
                                    ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
        const float width = 0.035f * std::sin(along * Pi) + 0.004f;
        d = std::min(d, Segment(x, y, ax, ay, bx, by) - width);
    }
    Color out = Paint(Color{0.35f, 0.0f, 0.0f, 0.9f}, Inside(d - 0.015f, 0.02f));
    return Over(out, Paint(Color{0.85f, 0.05f, 0.05f, 1.0f}, Inside(d)));
}

Color BiteMark(float x, float y) {
    // Two jaws of punctures, long and narrow and pointing into the bite, on a bruised ring.
    float d = 1.0f;
    for (int jaw = 0; jaw < 2; ++jaw) {
        const float side = jaw == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 8; ++i) {
            const float a = Pi * (0.14f + 0.72f * static_cast<float>(i) / 7.0f);
            const float cx = 0.5f + 0.36f * std::cos(a);
            // The teeth of each jaw follow half an ellipse, and side mirrors the second jaw below
            // the first. The sine stays above 0.42 over this range of angles, so no tooth starts
            // at the picture's centre and ul is never zero.
            const float cy = 0.5f + side * (0.26f * std::sin(a) - 0.02f);
            const bool fang = i == 1 || i == 6;
            const float length = fang ? 0.09f : 0.05f;
            // Along the tooth (towards the centre) and across it.
            const float ux = 0.5f - cx, uy = 0.5f - cy;
            const float ul = std::hypot(ux, uy);
            const float along = ((x - cx) * ux + (y - cy) * uy) / ul;
            const float across = std::fabs((x - cx) * uy - (y - cy) * ux) / ul;
            const float taper = (fang ? 0.03f : 0.022f) * Clamp01(1.0f - along / length);
            // The larger of the limits is their intersection: a spike from along = 0 to along =
            // length whose half-width shrinks to nothing at the tip.
            d = std::min(d, std::max(across - taper, std::max(-along, along - length)));
        }
    }
    // This is 1 on the ellipse itself; the bruise fades out a quarter either side of that, at 0.75
    // and 1.25.
    const float ring = std::hypot((x - 0.5f) / 0.36f, (y - 0.5f) / 0.27f);
    Color out{0.55f, 0.05f, 0.08f, 0.35f * Clamp01(1.0f - std::fabs(ring - 1.0f) * 4.0f)};
    out = Over(out, Paint(Color{0.3f, 0.0f, 0.0f, 0.9f}, Inside(d - 0.012f, 0.02f)));
    return Over(out, Paint(Color{0.85f, 0.08f, 0.08f, 1.0f}, Inside(d)));
}

Color Slash(float x, float y) {
    // Along x, thickest in the middle, a white core in a golden glow.
    const float width = 0.09f * std::sin(Clamp01(x) * Pi);
    const float d = std::fabs(y - 0.5f);
    // The 0.001 keeps the divisor above zero at the ends, where the width falls to 0. At the
    // middle the glow reaches 0.225 from the line and the white core 0.045.
    Color out = Paint(Color{1.0f, 0.75f, 0.2f, 0.7f}, Clamp01(1.0f - d / (width * 2.5f + 0.001f)));
    return Over(out, Paint(Color::White(), Inside(d - width * 0.5f)));
}

Color FocusLines(float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    const float r = std::hypot(dx * 1.0f, dy) * 2.0f;
    const float angle = std::atan2(dy, dx);
    // Two sines of different rates space the rays unevenly, and the sixth power keeps just their
    // peaks: 0.5 drops to about 0.016. Whole-number rates make the pattern meet where atan2 jumps
    // from pi to -pi.
    const float rays = std::pow(std::fabs(std::sin(angle * 23.0f) * std::sin(angle * 7.0f + 1.3f)), 6.0f);
    return Color{1.0f, 1.0f, 1.0f, Clamp01((r - 0.55f) * 2.0f) * rays * 0.8f};
}

Color Panel(float x, float y) {
    const float d = RoundedBox(x, y, 0.48f, 0.47f, 0.06f);
    Color out = Paint(Color{0.9f, 0.75f, 0.4f, 0.95f}, Inside(d));
    const float shade = 0.1f + 0.06f * y;
    return Over(out, Paint(Color{shade, shade * 0.9f, shade * 0.8f, 0.92f}, Inside(d + 0.012f)));
}

Color Button(float x, float y) {
    const float d = RoundedBox(x, y, 0.48f, 0.42f, 0.14f);
    const float shade = 0.75f + 0.25f * y;
    Color out = Paint(Color{0.25f, 0.15f, 0.05f, 1.0f}, Inside(d));
    return Over(out, Paint(Color{0.95f * shade, 0.7f * shade, 0.25f * shade, 1.0f}, Inside(d + 0.025f)));
}

Color Pause(float x, float y) {
    const float circle = std::hypot(x - 0.5f, y - 0.5f) - 0.44f;
    // Shifting x by 0.1 either way puts the bars' centres at 0.4 and 0.6.
    const float bars =
        std::min(RoundedBox(x + 0.1f, y, 0.06f, 0.2f, 0.02f), RoundedBox(x - 0.1f, y, 0.06f, 0.2f, 0.02f));
    Color out = Paint(Color{0.05f, 0.05f, 0.05f, 0.55f}, Inside(circle));
    return Over(out, Paint(Color::White(), Inside(bars)));
}

Color Locket(float x, float y) {
    // Scaling x by 1.15 narrows the circle into an oval, about 0.26 wide to each side and 0.3
    // tall.
    const float body = std::hypot((x - 0.5f) * 1.15f, y - 0.45f) - 0.3f;
    const float loop = std::fabs(std::hypot(x - 0.5f, y - 0.84f) - 0.07f) - 0.025f;
    Color out = Paint(Color{0.55f, 0.35f, 0.05f, 1.0f}, Inside(std::min(body, loop)));
    const float shine = 0.8f + 0.4f * Clamp01(y - 0.3f);
    out = Over(out, Paint(Color{1.0f * shine, 0.8f * shine, 0.3f, 1.0f}, Inside(body + 0.035f)));
    return Over(out, Paint(Color{0.8f, 0.1f, 0.15f, 1.0f}, Inside(std::hypot(x - 0.5f, y - 0.45f) - 0.09f)));
}

Color Arrow(float x, float y) {
    // Pointing right; the others are this turned.
    float d = Segment(x, y, 0.18f, 0.5f, 0.62f, 0.5f) - 0.07f;
    // The head is the wedge behind the tip at x = 0.86, cut off at x = 0.5, where its half-height
    // is 0.36 * 0.9 = 0.324.
    const float head = std::max(std::fabs(y - 0.5f) - (0.86f - x) * 0.9f, 0.5f - x);
    d = std::min(d, head);
    Color out = Paint(Color{0.1f, 0.1f, 0.12f, 0.8f}, Inside(d - 0.03f));
    return Over(out, Paint(Color::White(), Inside(d)));
}

Color ArrowLeft(float x, float y) { return Arrow(1.0f - x, y); }
// Swapping the axes sends the tip to y = 0.86. The arrow is symmetric about its shaft, so the swap
// looks the same as a quarter turn.
Color ArrowUp(float x, float y) { return Arrow(y, x); }

Color Zone(float x, float y) {
    // Distance to the nearest border; the alpha falls from 1 there to 0.6 at a twelfth of the side
    // inwards.
    const float edge = std::min({x, y, 1.0f - x, 1.0f - y});
    return Color{1.0f, 1.0f, 1.0f, 0.6f + 0.4f * Clamp01(1.0f - edge * 12.0f)};
}

namespace P = PictureNames;

// The slowest to paint first, so that the last to finish is a quick one.
constexpr PictureRecipe Recipes[] = {
    {P::BiteMark, Large, BiteMark},
    {P::ClawMark, Large, ClawMark},
    {P::Panel, Large, Panel},
    {P::Slash, Large, Slash},
    {P::White, Small, White},
    {P::HealthSlot, Small, HealthSlot},
    {P::Frame, Small, Frame},
    {P::PowerFiller, Small, PowerFiller},
    {P::Glow, Small, Glow},
    {P::Ring, Small, Ring},
    {P::Disc, Small, Disc},
    {P::Hand, Small, Hand},
    {P::HurtOverlay, Small, HurtOverlay},
    {P::FocusLines, Small, FocusLines},
    {P::Button, Small, Button},
    {P::Pause, Small, Pause},
    {P::Locket, Small, Locket},
    {P::ArrowRight, Small, Arrow},
    {P::ArrowLeft, Small, ArrowLeft},
    {P::ArrowUp, Small, ArrowUp},
    {P::Zone, Small, Zone},
};

}  // namespace

// A painter above reaches the library only through its row in Recipes.
void AddMatchPictures(PictureLibrary& library) { AddPainted(library, Recipes); }

}  // namespace kestrava
