#pragma once

#include "platform/desktop/render/FigureModel.h"

namespace kestrava {

// The two fighters as low-poly figures whose part names match the key poses of their clips
// (assets/animation/hero.json and tiger.json) and whose rest poses are those clips' usual keys.

// The hero: torso, head, arms, legs and a spear held upright in the right hand, tip up, so that
// a pitch of 90 degrees lays the spear level and points it at the tiger.
void BuildHeroFigure(FigureModel& figure);
// The tiger: body, head, tail and four legs, striped orange and black, facing +z.
void BuildTigerFigure(FigureModel& figure);

}  // namespace kestrava
