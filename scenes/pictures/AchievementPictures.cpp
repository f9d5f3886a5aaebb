#include "scenes/pictures/AchievementPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/PictureLibrary.h"
#include "save/SaveKeys.h"

namespace kestrava {

namespace {

namespace Names = AchievementPictureNames;

// --- Shapes: signed distances in picture units (0..1 across), negative inside ---

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// A box centred on (cx, cy) with half sizes (hw, hh) and corners rounded by r.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - hw + r;
    const float qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The distance to the segment from a to b (a stroke of half width w is this minus w).
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax;
    const float py = y - ay;
    const float dx = bx - ax;
    const float dy = by - ay;
    const float h = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
    return std::hypot(px - dx * h, py - dy * h);
}

// A polygon given by its corners in order (any winding).
float Polygon(float x, float y, std::initializer_list<Vec2> corners) {
    const Vec2* v = corners.begin();
    const std::size_t n = corners.size();
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float sign = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const float ex = v[j].x - v[i].x;
        const float ey = v[j].y - v[i].y;
        const float wx = x - v[i].x;
        const float wy = y - v[i].y;
        const float h = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        const float bx = wx - ex * h;
        const float by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        const bool c1 = y >= v[i].y;
        const bool c2 = y < v[j].y;
        const bool c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(d);
}

// --- Colour ---

// How much of a pixel `px` wide a shape at distance `d` covers: a one-pixel soft edge.
float Cover(float d, float px) { return Clamp01(0.5f - d / px); }

// `top` over `under`, straight alpha.
Color Over(Color under, Color top) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) {
        return Color::Clear();
    }
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Lays `color` over `under` where the shape at distance `d` covers the pixel.
Color Lay(Color under, float d, float px, Color color) {
    return Over(under, color.WithAlpha(color.a * Cover(d, px)));
}

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

constexpr Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
constexpr Color DarkGold{0.55f, 0.38f, 0.08f, 1.0f};
constexpr Color Ink{0.12f, 0.08f, 0.05f, 1.0f};
constexpr Color Steel{0.82f, 0.86f, 0.9f, 1.0f};
constexpr Color Wood{0.5f, 0.3f, 0.14f, 1.0f};
constexpr Color TigerOrange{0.98f, 0.55f, 0.12f, 1.0f};
constexpr Color Cream{1.0f, 0.95f, 0.82f, 1.0f};

// --- The six motifs, each drawn on `under` in a square of the picture ---

// The fight poster of the first victory: a pinned sheet with its red banner, the tiger's head and
// the lines of its print.
Color PosterMotif(Color c, float x, float y, float px) {
    c = Lay(c, RoundedBox(x, y, 0.52f, 0.48f, 0.27f, 0.35f, 0.02f), px, Ink.WithAlpha(0.45f));  // shadow
    c = Lay(c, RoundedBox(x, y, 0.5f, 0.5f, 0.27f, 0.35f, 0.02f), px, Cream);
    c = Lay(c, RoundedBox(x, y, 0.5f, 0.76f, 0.23f, 0.06f, 0.01f), px, Color{0.8f, 0.12f, 0.1f, 1.0f});
    c = Lay(c, Circle(x, y, 0.5f, 0.52f, 0.12f), px, TigerOrange);
    c = Lay(c, Circle(x, y, 0.41f, 0.62f, 0.04f), px, TigerOrange);
    c = Lay(c, Circle(x, y, 0.59f, 0.62f, 0.04f), px, TigerOrange);
    for (float sx : {-0.05f, 0.0f, 0.05f}) {
        c = Lay(c, Segment(x, y, 0.5f + sx, 0.64f, 0.5f + sx * 1.3f, 0.58f) - 0.011f, px, Ink);
    }
    c = Lay(c, Circle(x, y, 0.455f, 0.53f, 0.016f), px, Ink);
    c = Lay(c, Circle(x, y, 0.545f, 0.53f, 0.016f), px, Ink);
    for (float ly : {0.32f, 0.26f, 0.2f}) {
        c = Lay(c, Segment(x, y, 0.33f, ly, 0.67f - (ly < 0.22f ? 0.1f : 0.0f), ly) - 0.012f, px,
                Ink.WithAlpha(0.7f));
    }
    return Lay(c, Circle(x, y, 0.5f, 0.84f, 0.025f), px, Color{0.85f, 0.15f, 0.1f, 1.0f});  // the pin
}

// The hunter's knife: a broad steel blade with its gold guard and leather-wound grip.
Color KnifeMotif(Color c, float x, float y, float px) {
    const float blade =
        Polygon(x, y, {{0.36f, 0.38f}, {0.44f, 0.31f}, {0.79f, 0.7f}, {0.83f, 0.83f}, {0.7f, 0.78f}});
    c = Lay(c, blade, px, Steel);
    c = Lay(c, Segment(x, y, 0.42f, 0.37f, 0.78f, 0.77f) - 0.006f, px,
            Color{1.0f, 1.0f, 1.0f, 0.8f});                                    // edge
    c = Lay(c, Segment(x, y, 0.28f, 0.42f, 0.44f, 0.26f) - 0.03f, px, Gold);   // guard
    c = Lay(c, Segment(x, y, 0.17f, 0.17f, 0.34f, 0.34f) - 0.045f, px, Wood);  // grip
    for (float t : {0.25f, 0.45f, 0.65f}) {
        const float gx = Lerp(0.17f, 0.34f, t);
        c = Lay(c, Segment(x, y, gx - 0.04f, gx + 0.04f, gx + 0.04f, gx - 0.04f) - 0.008f, px,
                Shade(Wood, 0.6f));
    }
    return Lay(c, Circle(x, y, 0.15f, 0.15f, 0.04f), px, Gold);  // pommel
}

// The golden spear: a long shaft corner to corner, a leaf-shaped head and a red tassel.
Color SpearMotif(Color c, float x, float y, float px) {
    c = Lay(c, Segment(x, y, 0.12f, 0.12f, 0.68f, 0.68f) - 0.025f, px, Wood);
    c = Lay(c, Segment(x, y, 0.12f, 0.12f, 0.68f, 0.68f) - 0.008f, px, Shade(Wood, 1.3f));
    c = Lay(c, Polygon(x, y, {{0.64f, 0.7f}, {0.74f, 0.66f}, {0.9f, 0.9f}, {0.66f, 0.74f}}), px, Gold);
    c = Lay(c, Segment(x, y, 0.68f, 0.68f, 0.87f, 0.87f) - 0.005f, px, Color{1.0f, 0.97f, 0.8f, 1.0f});
    c = Lay(c, Segment(x, y, 0.6f, 0.66f, 0.66f, 0.6f) - 0.02f, px, DarkGold);  // collar
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i);
        c = Lay(c, Segment(x, y, 0.6f, 0.6f, 0.5f + 0.02f * t, 0.44f - 0.035f * t) - 0.014f, px,
                Color{0.85f, 0.12f, 0.1f, 1.0f});
    }
    return c;
}

// The tiger: its striped head, round ears, green eyes and white muzzle.
Color TigerMotif(Color c, float x, float y, float px) {
    c = Lay(c, Circle(x, y, 0.28f, 0.76f, 0.1f), px, TigerOrange);
    c = Lay(c, Circle(x, y, 0.72f, 0.76f, 0.1f), px, TigerOrange);
    c = Lay(c, Circle(x, y, 0.28f, 0.76f, 0.05f), px, Ink);
    c = Lay(c, Circle(x, y, 0.72f, 0.76f, 0.05f), px, Ink);
    c = Lay(c, RoundedBox(x, y, 0.5f, 0.5f, 0.31f, 0.28f, 0.2f), px, TigerOrange);
    c = Lay(c, Circle(x, y, 0.42f, 0.36f, 0.11f), px, Cream);
    c = Lay(c, Circle(x, y, 0.58f, 0.36f, 0.11f), px, Cream);
    for (float sx : {-0.08f, 0.0f, 0.08f}) {
        c = Lay(c, Segment(x, y, 0.5f + sx, 0.77f, 0.5f + sx * 0.7f, 0.64f) - 0.018f, px, Ink);
    }
    for (float side : {-1.0f, 1.0f}) {
        c = Lay(c, Segment(x, y, 0.5f + side * 0.31f, 0.55f, 0.5f + side * 0.22f, 0.52f) - 0.014f, px, Ink);
        c = Lay(c, Segment(x, y, 0.5f + side * 0.3f, 0.43f, 0.5f + side * 0.22f, 0.45f) - 0.014f, px, Ink);
        c = Lay(c, Circle(x, y, 0.5f + side * 0.12f, 0.55f, 0.045f), px, Color{0.55f, 0.85f, 0.2f, 1.0f});
        c = Lay(c, RoundedBox(x, y, 0.5f + side * 0.12f, 0.55f, 0.012f, 0.035f, 0.012f), px, Ink);
    }
    return Lay(c, Polygon(x, y, {{0.45f, 0.44f}, {0.55f, 0.44f}, {0.5f, 0.38f}}), px,
               Color{0.35f, 0.15f, 0.15f, 1.0f});
}

// The hero: a shield with a gold spear across it, under a laurel of two arcs.
Color HeroMotif(Color c, float x, float y, float px) {
    const float shield =
        Polygon(x, y, {{0.25f, 0.8f}, {0.75f, 0.8f}, {0.75f, 0.45f}, {0.5f, 0.14f}, {0.25f, 0.45f}});
    c = Lay(c, shield - 0.025f, px, DarkGold);
    c = Lay(c, shield, px, Steel);
    c = Lay(c, Polygon(x, y, {{0.5f, 0.8f}, {0.75f, 0.8f}, {0.75f, 0.45f}, {0.5f, 0.14f}}), px,
            Color{0.55f, 0.6f, 0.7f, 0.45f});
    c = Lay(c, Segment(x, y, 0.3f, 0.25f, 0.72f, 0.75f) - 0.022f, px, Gold);
    c = Lay(c, Polygon(x, y, {{0.68f, 0.74f}, {0.73f, 0.69f}, {0.82f, 0.86f}}), px, Gold);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            const float t = 0.2f + 0.18f * static_cast<float>(i);
            const float lx = 0.5f + side * (0.36f - 0.1f * t * t);
            const float ly = 0.15f + 0.7f * t;
            c = Lay(c, RoundedBox(x, y, lx, ly, 0.025f, 0.05f, 0.025f), px, Color{0.35f, 0.7f, 0.3f, 1.0f});
        }
    }
    return c;
}

// The circus lorry that brought the tiger: a yellow box body, a red cab with its window, wheels.
Color LorryMotif(Color c, float x, float y, float px) {
    c = Lay(c, Segment(x, y, 0.06f, 0.22f, 0.94f, 0.22f) - 0.01f, px, Ink.WithAlpha(0.5f));  // the road
    c = Lay(c, RoundedBox(x, y, 0.4f, 0.52f, 0.28f, 0.2f, 0.03f), px, Color{0.98f, 0.8f, 0.2f, 1.0f});
    c = Lay(c, RoundedBox(x, y, 0.4f, 0.52f, 0.22f, 0.06f, 0.02f), px, Color{0.85f, 0.15f, 0.1f, 1.0f});
    c = Lay(c, Circle(x, y, 0.4f, 0.52f, 0.05f), px, TigerOrange);
    c = Lay(c, RoundedBox(x, y, 0.78f, 0.45f, 0.1f, 0.13f, 0.04f), px, Color{0.85f, 0.15f, 0.1f, 1.0f});
    c = Lay(c, RoundedBox(x, y, 0.8f, 0.5f, 0.055f, 0.05f, 0.015f), px, Color{0.7f, 0.9f, 1.0f, 1.0f});
    for (float wx : {0.24f, 0.56f, 0.78f}) {
        c = Lay(c, Circle(x, y, wx, 0.3f, 0.075f), px, Ink);
        c = Lay(c, Circle(x, y, wx, 0.3f, 0.03f), px, Steel);
    }
    return c;
}

struct Achievement {
    std::string_view id;
    Color ground;  // the art's own colour: no two alike, so a tile reads at a glance
    Color (*motif)(Color, float, float, float);
};

constexpr Achievement Table[] = {
    {SaveKeys::Poster1, {0.55f, 0.12f, 0.12f, 1.0f}, PosterMotif},
    {SaveKeys::Knife, {0.1f, 0.42f, 0.45f, 1.0f}, KnifeMotif},
    {SaveKeys::Spear, {0.12f, 0.22f, 0.55f, 1.0f}, SpearMotif},
    {SaveKeys::Tiger, {0.42f, 0.22f, 0.08f, 1.0f}, TigerMotif},
    {SaveKeys::Hero, {0.35f, 0.15f, 0.5f, 1.0f}, HeroMotif},
    {SaveKeys::Lorry, {0.15f, 0.45f, 0.2f, 1.0f}, LorryMotif},
};

// The art: the motif on its colour in a tile with a gold rim, lit from above.
Color ArtOf(const Achievement& a, float x, float y, float px) {
    const float tile = RoundedBox(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.08f);
    Color c = Lay(Color::Clear(), tile, px, Gold);
    c = Lay(c, tile + 0.025f, px, Mix(Shade(a.ground, 0.55f), a.ground, y));
    c = Lay(c, Circle(x, y, 0.5f, 0.62f, 0.42f), px, Color{1.0f, 1.0f, 1.0f, 0.08f});
    return a.motif(c, x, y, px);
}

// The caption medallion: the motif in a gold ring.
Color CaptionOf(const Achievement& a, float x, float y, float px) {
    const float ring = Circle(x, y, 0.5f, 0.5f, 0.48f);
    Color c = Lay(Color::Clear(), ring, px, Mix(DarkGold, Gold, y));
    c = Lay(c, ring + 0.05f, px, Mix(Shade(a.ground, 0.5f), a.ground, y));
    // The motif sits inside the ring, a little smaller.
    const float s = 0.82f;
    const float mx = (x - 0.5f) / s + 0.5f;
    const float my = (y - 0.5f) / s + 0.5f;
    const Color inside = a.motif(Color::Clear(), mx, my, px / s);
    return Over(c, inside.WithAlpha(inside.a * Cover(ring + 0.05f, px)));
}

// The subtitle ribbon: a band of the achievement's colour with notched ends and a gold hem.
Color SubtitleOf(const Achievement& a, float x, float y, float px) {
    // The ribbon is 6 times as wide as high; distances are taken in its own height.
    const float u = x * 6.0f;
    const float band = Polygon(
        u, y, {{0.0f, 0.95f}, {6.0f, 0.95f}, {5.6f, 0.5f}, {6.0f, 0.05f}, {0.0f, 0.05f}, {0.4f, 0.5f}});
    Color c = Lay(Color::Clear(), band, px * 6.0f, Gold);
    return Lay(c, band + 0.07f, px * 6.0f, Mix(Shade(a.ground, 0.7f), a.ground, y));
}

// --- The screen's own pictures ---

Color Backdrop(float x, float y, float) {
    // A warm dark arena at night: lighter in the middle, the stands' rows in faint bands.
    const float r = std::hypot((x - 0.5f) * 1.6f, y - 0.55f);
    const float light = 0.2f * (1.0f - Clamp01(r)) + 0.05f;
    const float rows = 0.015f * (0.5f + 0.5f * std::sin(y * 60.0f)) * Clamp01(1.0f - y * 1.5f);
    return {light * 1.1f + rows, light * 0.8f + rows, light * 0.55f, 1.0f};
}

Color Panel(float x, float y, float px) {
    const float d = RoundedBox(x, y, 0.5f, 0.5f, 0.49f, 0.49f, 0.06f);
    Color c = Lay(Color::Clear(), d, px, Gold);
    const float shade = 0.1f + 0.07f * y;
    return Lay(c, d + 0.015f, px, Color{shade * 1.1f, shade * 0.9f, shade * 0.75f, 0.96f});
}

Color ButtonPicture(float x, float y, float px) {
    const float d = RoundedBox(x, y, 0.5f, 0.5f, 0.49f, 0.46f, 0.2f);
    Color c = Lay(Color::Clear(), d, px, Color{0.3f, 0.18f, 0.05f, 1.0f});
    const float lit = 0.75f + 0.25f * y;
    return Lay(c, d + 0.05f, px, Color{0.95f * lit, 0.68f * lit, 0.22f * lit, 1.0f});
}

Color BoxFrame(float x, float y, float px) {
    const float d = RoundedBox(x, y, 0.5f, 0.5f, 0.49f, 0.49f, 0.09f);
    Color c = Lay(Color::Clear(), d, px, Mix(DarkGold, Gold, y));
    return Lay(c, d + 0.03f, px, Color{0.08f, 0.06f, 0.05f, 1.0f});
}

Color Padlock(float x, float y, float px) {
    Color c = Lay(Color::Clear(), Segment(x, y, 0.32f, 0.5f, 0.32f, 0.66f) - 0.07f, px, Ink);
    c = Lay(c, std::abs(Circle(x, y, 0.5f, 0.66f, 0.18f)) - 0.07f + (y < 0.66f ? 1.0f : 0.0f), px, Ink);
    c = Lay(c, Segment(x, y, 0.68f, 0.5f, 0.68f, 0.66f) - 0.07f, px, Ink);
    c = Lay(c, std::abs(Circle(x, y, 0.5f, 0.66f, 0.18f)) - 0.04f + (y < 0.66f ? 1.0f : 0.0f), px, Steel);
    c = Lay(c, Segment(x, y, 0.32f, 0.5f, 0.32f, 0.66f) - 0.04f, px, Steel);
    c = Lay(c, Segment(x, y, 0.68f, 0.5f, 0.68f, 0.66f) - 0.04f, px, Steel);
    const float body = RoundedBox(x, y, 0.5f, 0.33f, 0.27f, 0.22f, 0.05f);
    c = Lay(c, body, px, Ink);
    c = Lay(c, body + 0.03f, px, Mix(DarkGold, Gold, y * 2.0f));
    c = Lay(c, Circle(x, y, 0.5f, 0.37f, 0.045f), px, Ink);
    return Lay(c, Polygon(x, y, {{0.47f, 0.37f}, {0.53f, 0.37f}, {0.55f, 0.22f}, {0.45f, 0.22f}}), px, Ink);
}

Color Sparkle(float x, float y, float) {
    // A soft glow with four long rays and four short: the burst of a level-up or an unlock.
    const float dx = x - 0.5f;
    const float dy = y - 0.5f;
    const float r = std::hypot(dx, dy) * 2.0f;
    const float angle = std::atan2(dy, dx);
    const float rays = std::pow(std::abs(std::cos(2.0f * angle)), 24.0f) * Clamp01(1.0f - r) +
                       0.5f * std::pow(std::abs(std::sin(2.0f * angle)), 24.0f) * Clamp01(1.0f - 1.6f * r);
    const float glow = Clamp01(1.0f - r) * Clamp01(1.0f - r);
    const float a = Clamp01(0.6f * glow + rays);
    return {1.0f, 0.9f, 0.55f + 0.45f * a, a};
}

Color BarFrame(float x, float y, float px) {
    // 8 times as wide as high; distances in its height.
    const float u = x * 8.0f;
    const float d = RoundedBox(u, y, 4.0f, 0.5f, 3.96f, 0.46f, 0.4f);
    Color c = Lay(Color::Clear(), d, px * 8.0f, Gold);
    return Lay(c, d + 0.1f, px * 8.0f, Color{0.06f, 0.05f, 0.04f, 0.95f});
}

Color BarFill(float x, float y, float px) {
    const float u = x * 8.0f;
    const float d = RoundedBox(u, y, 4.0f, 0.5f, 3.98f, 0.48f, 0.3f);
    const float lit = 0.7f + 0.3f * std::sin(y * 3.1416f);
    const Color gold{1.0f * lit, (0.65f + 0.25f * x) * lit, 0.15f * lit, 1.0f};
    return Lay(Color::Clear(), d, px * 8.0f, gold);
}

// Paints `name` at the middle of every pixel, y up, with `paint(x, y, px)` (px: one pixel in
// picture units); the rows are kept from the top down.
template <typename Paint>
Picture PaintPicture(const std::string& name, int width, int height, const Paint& paint) {
    Picture picture = Picture::Blank(name, width, height);
    const float px = 1.0f / static_cast<float>(width);
    for (int row = 0; row < height; ++row) {
        const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            picture.Set(column, row, paint(x, y, px));
        }
    }
    return picture;
}

// Adds the picture `name` to `library`, to be painted by `paint` when it is first wanted.
template <typename Paint>
void AddPainter(PictureLibrary& library, std::string name, int width, int height, Paint paint) {
    library.AddPainter(name,
                       [name, width, height, paint] { return PaintPicture(name, width, height, paint); });
}

}  // namespace

void AddAchievementPictures(PictureLibrary& library) {
    for (const Achievement& a : Table) {
        AddPainter(library, Names::Art(a.id), 256, 256,
                   [&a](float x, float y, float px) { return ArtOf(a, x, y, px); });
        AddPainter(library, Names::Caption(a.id), 192, 192,
                   [&a](float x, float y, float px) { return CaptionOf(a, x, y, px); });
        AddPainter(library, Names::Subtitle(a.id), 384, 64,
                   [&a](float x, float y, float px) { return SubtitleOf(a, x, y, px); });
    }
    AddPainter(library, std::string(Names::Backdrop), 320, 180, Backdrop);
    AddPainter(library, std::string(Names::Panel), 256, 256, Panel);
    AddPainter(library, std::string(Names::Button), 256, 80, ButtonPicture);
    AddPainter(library, std::string(Names::BoxFrame), 128, 128, BoxFrame);
    AddPainter(library, std::string(Names::Padlock), 128, 128, Padlock);
    AddPainter(library, std::string(Names::Sparkle), 128, 128, Sparkle);
    AddPainter(library, std::string(Names::BarFrame), 512, 64, BarFrame);
    AddPainter(library, std::string(Names::BarFill), 512, 64, BarFill);
}

}  // namespace kestrava
