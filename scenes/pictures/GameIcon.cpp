#include "scenes/pictures/GameIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Math.h"

namespace kestrava {

namespace {

constexpr int MinSize = 16;
constexpr int MaxSize = 1024;
// Samples a pixel is painted from along each side: 4 × 4 keep the edges smooth at any size.
constexpr int Samples = 4;

constexpr float BadgeRadius = 0.46f;
constexpr float RimWidth = 0.035f;
constexpr int Stripes = 11;
constexpr Color Coat{0.95f, 0.55f, 0.12f, 1.0f};
constexpr Color CoatLight{1.0f, 0.78f, 0.35f, 1.0f};
constexpr Color Stripe{0.08f, 0.05f, 0.04f, 1.0f};
constexpr Color Rim{0.25f, 0.12f, 0.04f, 1.0f};
constexpr Color Shaft{0.55f, 0.36f, 0.18f, 1.0f};
constexpr Color Steel{0.9f, 0.92f, 0.96f, 1.0f};
constexpr Color Outline{0.06f, 0.05f, 0.05f, 1.0f};

// The spear runs from the lower left to the upper right, its blade past the badge's rim.
constexpr float ShaftStart[2] = {0.14f, 0.86f};
constexpr float BladeStart[2] = {0.70f, 0.30f};
constexpr float BladeEnd[2] = {0.90f, 0.10f};
constexpr float ShaftHalfWidth = 0.024f;
constexpr float BladeHalfWidth = 0.06f;
constexpr float OutlineWidth = 0.014f;

Color Over(Color below, Color above) {
    const float a = above.a + below.a * (1.0f - above.a);
    if (a <= 0.0f) {
        return Color::Clear();
    }
    auto mix = [&](float b, float t) { return (t * above.a + b * below.a * (1.0f - above.a)) / a; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), a};
}

Color Mix(Color a, Color b, float t) {
    return {kestrava::Lerp(a.r, b.r, t), kestrava::Lerp(a.g, b.g, t), kestrava::Lerp(a.b, b.b, t),
            kestrava::Lerp(a.a, b.a, t)};
}

// Where (x, y) falls along the segment from a to b (0 at a, 1 at b) and how far it is from it.
struct Along {
    float t;
    float distance;
};

Along AlongSegment(float x, float y, const float (&a)[2], const float (&b)[2]) {
    const float dx = b[0] - a[0];
    const float dy = b[1] - a[1];
    const float t = Clamp01(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy));
    return {t, std::hypot(x - (a[0] + t * dx), y - (a[1] + t * dy))};
}

// The colour of one sample, x and y in 0..1 from the top left.
Color Sample(float x, float y) {
    const float r = std::hypot(x - 0.5f, y - 0.5f);
    Color out = Color::Clear();
    if (r <= BadgeRadius) {
        // The coat, lighter towards the top left, with stripes that taper from the rim inwards.
        out = r > BadgeRadius - RimWidth ? Rim : Mix(CoatLight, Coat, Clamp01((x + y) * 0.8f - 0.2f));
        const float angle = std::atan2(y - 0.5f, x - 0.5f) + std::numbers::pi_v<float>;
        const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(Stripes);
        // Each stripe bends as it runs inwards, and every other one stops short.
        const float swept = angle + step * 0.25f + 1.4f * (BadgeRadius - r);
        const float offset = std::fabs(std::fmod(swept, step) - step * 0.5f);
        const bool shortStripe = static_cast<int>(swept / step) % 2 == 1;
        const float inner = shortStripe ? 0.3f : 0.16f;
        const float depth = (r - inner) / (BadgeRadius - RimWidth - inner);
        if (r <= BadgeRadius - RimWidth && depth > 0.0f && offset < step * 0.2f * std::sqrt(depth)) {
            out = Stripe;
        }
    }
    // The spear: its outline, then the wooden shaft and the steel blade inside it.
    const Along shaft = AlongSegment(x, y, ShaftStart, BladeStart);
    const Along blade = AlongSegment(x, y, BladeStart, BladeEnd);
    // A leaf: widest a third of the way up, a point at the tip.
    const float bladeWidth = BladeHalfWidth * std::sin(std::numbers::pi_v<float> * std::pow(blade.t, 0.6f));
    const bool inShaft = shaft.distance < ShaftHalfWidth;
    const bool inBlade = blade.distance < bladeWidth;
    if (shaft.distance < ShaftHalfWidth + OutlineWidth || blade.distance < bladeWidth + OutlineWidth) {
        out = Over(out, Outline);
    }
    if (inShaft) {
        out = Shaft;
    }
    if (inBlade) {
        // The blade's edge catches the light on one side.
        const float side = (x - BladeStart[0]) + (y - BladeStart[1]) > 0.0f ? 0.85f : 1.0f;
        out = {Steel.r * side, Steel.g * side, Steel.b * side, 1.0f};
    }
    return out;
}

// A sample's place along one side, in pixels: `sample` of Samples, spread evenly in the pixel.
float SamplePosition(int pixel, int sample) {
    return static_cast<float>(pixel) + (static_cast<float>(sample) + 0.5f) / static_cast<float>(Samples);
}

}  // namespace

Picture PaintGameIcon(int size) {
    size = std::clamp(size, MinSize, MaxSize);
    Picture icon = Picture::Blank(std::string(GameIconName), size, size);
    const float pixel = 1.0f / static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // The samples' average, weighted by their opacity so edges do not darken.
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            float a = 0.0f;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const Color c = Sample(SamplePosition(px, sx) * pixel, SamplePosition(py, sy) * pixel);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a > 0.0f) {
                icon.Set(px, py, {r / a, g / a, b / a, a / static_cast<float>(Samples * Samples)});
            }
        }
    }
    return icon;
}

}  // namespace kestrava
