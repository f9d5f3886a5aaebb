#include "engine/Easing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Math.h"

namespace kestrava::Easing {
namespace {

// Each family is written once as its "in" curve (slow start); the "out" curve is its mirror
// image, 1 - in(1 - t), and the "in-out" curve runs the in curve over the first half and the
// out curve over the second.
enum class Shape { In, Out, InOut };

float LinearIn(float t) { return t; }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float SineIn(float t) { return 1.0f - std::cos(t * Pi * 0.5f); }
// 2^(10t) scaled so that it starts at exactly 0 (the plain power starts at 1/1024).
float ExpoIn(float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; }
// Dips below 0 before rising: the wind-up of a throw.
float BackIn(float t) {
    constexpr float overshoot = 1.70158f;
    return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
}

struct Curve {
    std::string_view name;
    float (*in)(float);
    Shape shape;
};

// In the order of the Ease enumeration.
constexpr std::array<Curve, static_cast<std::size_t>(Ease::Count)> curves{{
    {"linear", LinearIn, Shape::In},
    {"easeInQuad", QuadIn, Shape::In},
    {"easeOutQuad", QuadIn, Shape::Out},
    {"easeInOutQuad", QuadIn, Shape::InOut},
    {"easeInCubic", CubicIn, Shape::In},
    {"easeOutCubic", CubicIn, Shape::Out},
    {"easeInOutCubic", CubicIn, Shape::InOut},
    {"easeInSine", SineIn, Shape::In},
    {"easeOutSine", SineIn, Shape::Out},
    {"easeInOutSine", SineIn, Shape::InOut},
    {"easeInExpo", ExpoIn, Shape::In},
    {"easeOutExpo", ExpoIn, Shape::Out},
    {"easeInOutExpo", ExpoIn, Shape::InOut},
    {"easeInBack", BackIn, Shape::In},
    {"easeOutBack", BackIn, Shape::Out},
    {"easeInOutBack", BackIn, Shape::InOut},
}};

const Curve& CurveOf(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return curves[index < curves.size() ? index : static_cast<std::size_t>(Default)];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the formulas have: a tween lands where it was sent.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const Curve& curve = CurveOf(ease);
    switch (curve.shape) {
        case Shape::In:
            return curve.in(t);
        case Shape::Out:
            return 1.0f - curve.in(1.0f - t);
        case Shape::InOut:
            return t < 0.5f ? 0.5f * curve.in(2.0f * t) : 1.0f - 0.5f * curve.in(2.0f - 2.0f * t);
    }
    return t;
}

std::optional<Ease> Find(std::string_view name) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].name == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

Ease ByName(std::string_view name) {
    if (const auto found = Find(name)) {
        return *found;
    }
    Log::Write("Tween curve '" + std::string(name) + "' is not known; using " + std::string(Name(Default)));
    return Default;
}

std::string_view Name(Ease ease) { return CurveOf(ease).name; }

}  // namespace kestrava::Easing
