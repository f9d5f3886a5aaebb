#pragma once

#include <optional>
#include <string_view>

namespace kestrava {

// The named curves a tween follows from its start (0) to its end (1). Every curve is exactly 0
// at 0 and exactly 1 at 1; the "Back" curves overshoot past their end on the way (easeOutBack
// reaches about 1.1 before settling at 1).
enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    Count
};

namespace Easing {

// The curve a tween takes when none is named: a fast start that settles exponentially.
inline constexpr Ease Default = Ease::EaseOutExpo;

// The eased fraction of the way at fraction `t` of the time (clamped to [0, 1]; NaN counts as 0).
float Evaluate(Ease ease, float t);
// The curve called `name` ("easeOutQuad", "easeInQuad", "easeOutBack", "linear"...), if there is one.
std::optional<Ease> Find(std::string_view name);
// The curve called `name`; an unknown name writes a log line and gives the default curve.
Ease ByName(std::string_view name);
// The curve's name as the game writes it ("easeOutExpo").
std::string_view Name(Ease ease);

}  // namespace Easing
}  // namespace kestrava
