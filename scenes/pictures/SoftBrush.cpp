/*
 * Paints by distance: a shape method hands Shape a bounding box and a function for the signed
 * distance to its outline, and Shape turns that distance into a coverage which Blend mixes into
 * the shared pixel buffer. Arc and Arrow are put together from Line and Triangle. VerticalGradient
 * and Vignette write the buffer directly, so order matters: a gradient wipes the shapes painted
 * before it, and a vignette misses those painted after it. ToPicture converts the buffer to bytes
 * and leaves it unchanged.
 */
#include "scenes/pictures/SoftBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kestrava {

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    // t is the place of the nearest point along the segment, 0 at a and 1 at b. The clamp makes
    // points past an end measure to that end, and a segment of no length measures to a instead of
    // dividing by zero.
    const float t = lengthSquared > 0.0f ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(p - (a + ab * t));
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel. pixels_ is sized from width_ and
// height_, which have to stay declared before it.
SoftBrush::SoftBrush(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::Clear()) {}

// Does no bounds check of its own: x and y must lie in the picture, which Shape ensures by
// clipping its box.
void SoftBrush::Blend(int x, int y, Color color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    Color& under =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Straight alpha "over": the result's colour is the weighted mean of the two.
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) {
        return;
    }
    // The share of the old colour that still shows. Over a pixel of alpha 0 it is 0, so the new
    // colour goes in undiluted and the alpha alone carries the soft edge.
    const float keep = under.a * (1.0f - a);
    under.r = (color.r * a + under.r * keep) / outA;
    under.g = (color.g * a + under.g * keep) / outA;
    under.b = (color.b * a + under.b * keep) / outA;
    under.a = outA;
}

template <typename Distance>
void SoftBrush::Shape(Vec2 min, Vec2 max, Color color, float feather, Distance&& distance) {
    const float soft = std::max(feather, 1.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x - soft)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y - soft)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x + soft)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y + soft)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = distance(p);
            // Coverage is half on the outline and fades over `soft` pixels across it: with a
            // feather of 10, a disc of radius 20 is solid to 15 and gone at 25. The box was
            // widened by the whole feather, so the fade is not cut off.
            Blend(x, y, color, std::clamp(0.5f - d / soft, 0.0f, 1.0f));
        }
    }
}

void SoftBrush::VerticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // With 5 rows t is 0, 0.25, 0.5, 0.75 and 1; a picture one row high takes `top`.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f;
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, c);
    }
}

void SoftBrush::Disc(Vec2 centre, float radius, Color color, float feather) {
    const Vec2 r{radius, radius};
    Shape(centre - r, centre + r, color, feather, [&](Vec2 p) { return Length(p - centre) - radius; });
}

void SoftBrush::Ring(Vec2 centre, float radius, float thickness, Color color) {
    const Vec2 r{radius + thickness, radius + thickness};
    Shape(centre - r, centre + r, color, 1.0f,
          [&](Vec2 p) { return std::abs(Length(p - centre) - radius) - thickness * 0.5f; });
}

void SoftBrush::Ellipse(Vec2 centre, Vec2 radii, Color color) {
    const float scale = std::min(radii.x, radii.y);
    Shape(centre - radii, centre + radii, color, 1.0f, [&](Vec2 p) {
        const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        // Distance in the unit circle's terms, scaled back by the shorter radius: close enough
        // at the edge for a one-pixel blend.
        return (Length(q) - 1.0f) * scale;
    });
}

// Taking half the thickness off the distance to the segment is what rounds the ends; when both
// ends are the same point it leaves a dot.
void SoftBrush::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    const float h = thickness * 0.5f;
    const Vec2 min{std::min(from.x, to.x) - h, std::min(from.y, to.y) - h};
    const Vec2 max{std::max(from.x, to.x) + h, std::max(from.y, to.y) + h};
    Shape(min, max, color, 1.0f, [&](Vec2 p) { return SegmentDistance(p, from, to) - h; });
}

void SoftBrush::RoundRect(Vec2 min, Vec2 max, float radius, Color color) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // max must not be less than min on either axis, or the clamp's bounds would be reversed.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Shape(min, max, color, 1.0f, [&](Vec2 p) {
        // Measures to a box shrunk by r, then takes r off again. With half sizes 10 and 6 and r 2,
        // the middle of the right side gives q = (2, -4), so 2 + 0 - 2 = 0: on the outline.
        const Vec2 q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

void SoftBrush::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    const Vec2 min{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    const Vec2 max{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    // Inside when on the same side of all three edges, whichever way round they are given.
    const float winding = Cross(b - a, c - a) >= 0.0f ? 1.0f : -1.0f;
    Shape(min, max, color, 1.0f, [&](Vec2 p) {
        const float edges[] = {SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)};
        const float nearest = std::min({edges[0], edges[1], edges[2]});
        const bool inside = winding * Cross(b - a, p - a) >= 0.0f && winding * Cross(c - b, p - b) >= 0.0f &&
                            winding * Cross(a - c, p - c) >= 0.0f;
        return inside ? -nearest : nearest;
    });
}

void SoftBrush::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness,
                    Color color) {
    constexpr float ToRadians = std::numbers::pi_v<float> / 180.0f;
    // About one segment for 6 degrees and never fewer than two: 90 degrees gives 15. The round
    // ends of the lines close the joints.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 6.0f));
    Vec2 last{centre.x + radius * std::cos(fromDegrees * ToRadians),
              centre.y + radius * std::sin(fromDegrees * ToRadians)};
    for (int i = 1; i <= steps; ++i) {
        const float degrees =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 next{centre.x + radius * std::cos(degrees * ToRadians),
                        centre.y + radius * std::sin(degrees * ToRadians)};
        Line(last, next, thickness, color);
        last = next;
    }
}

void SoftBrush::Arrow(Vec2 from, Vec2 to, float thickness, float headSize, Color color) {
    const Vec2 along = to - from;
    const float length = Length(along);
    if (length <= 0.0f) {
        return;
    }
    const Vec2 unit = along / length;
    const Vec2 side{-unit.y, unit.x};
    // The shaft stops at the base of the head, as running on to the tip would blunt the point. A
    // head of 10 has its base 10 pixels back and 12 wide.
    const Vec2 base = to - unit * headSize;
    Line(from, base, thickness, color);
    Triangle(to, base + side * (headSize * 0.6f), base - side * (headSize * 0.6f), color);
}

void SoftBrush::Vignette(float strength) {
    const Vec2 centre{static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f};
    const float reach = Length(centre);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float t = Length(Vec2{static_cast<float>(x), static_cast<float>(y)} - centre) / reach;
            // t is 1 at the corner. Nothing darkens up to 0.55 of the way there, and at 0.775 half
            // of `strength` applies; alpha is left alone.
            const float dark = strength * std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f);
            Color& c = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)];
            c.r *= 1.0f - dark;
            c.g *= 1.0f - dark;
            c.b *= 1.0f - dark;
        }
    }
}

Picture SoftBrush::ToPicture(std::string name) const {
    Picture picture = Picture::Blank(std::move(name), width_, height_);
    auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    std::uint8_t* out = picture.rgba.data();
    for (const Color& c : pixels_) {
        *out++ = byte(c.r);
        *out++ = byte(c.g);
        *out++ = byte(c.b);
        *out++ = byte(c.a);
    }
    return picture;
}

}  // namespace kestrava
