#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/render/FigureModel.h"

namespace kestrava {

class GameObject;

// The two fighters as low-poly figures whose part names match the key poses of their clips
// (assets/animation/hero.json and tiger.json) and whose rest poses are those clips' usual keys.

// The hero: torso, head, arms, legs and a spear held upright in the right hand, tip up, so that
// a pitch of 90 degrees lays the spear level and points it at the tiger.
void BuildHeroFigure(FigureModel& figure);
// The point of the spear's blade in the spear part's own space.
inline constexpr Vec3 HeroSpearTip{0.0f, 1.3f, 0.0f};
// Where the hero figure `hero`, posed as the animator of `heroModel` has it now, draws the spear's
// tip in the world; none when the figure has no spear. `pose` and `parts` are scratch.
std::optional<Vec3> PosedSpearTip(const FigureModel& hero, const GameObject& heroModel,
                                  std::vector<PartPose>& pose, std::vector<Matrix4>& parts);
// The tiger: body, head, tail and four legs, striped orange and black, facing +z.
void BuildTigerFigure(FigureModel& figure);

}  // namespace kestrava
