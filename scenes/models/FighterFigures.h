#pragma once

#include <string_view>

#include "engine/Model.h"

namespace kestrava {

// The two fighters as low-poly figures whose part names match the key poses of their clips
// (assets/animation/hero.json and tiger.json) and whose rest poses are those clips' usual keys.

// The hero: torso, head, arms, legs and a spear held upright in the right hand, tip up, so that
// a pitch of 90 degrees lays the spear level and points it at the tiger.
Model BuildHeroFigure();
// The spear's part, and the point of its blade in the part's own space: the trail and the
// spear's glow follow it.
inline constexpr std::string_view HeroSpearPart = "spear";
inline constexpr Vec3 HeroSpearTip{0.0f, 1.3f, 0.0f};
// The tiger: body, head with a jaw that drops in a snarl, tail and four legs, striped orange and
// black, facing +z.
Model BuildTigerFigure();
inline constexpr std::string_view TigerJawPart = "jaw";

}  // namespace kestrava
