#pragma once

namespace kestrava {

class World;

// The normal match: the duel to the death, lessons for a new player, results at the end.
void BuildGameScene(World& world);
// The endless match: the same duel, ended by the hero's first wound, counting lockets.
void BuildEndlessScene(World& world);
// The builder both share; `endless` makes it the endless scene. The fighters play the graphs
// animation/hero.json and animation/tiger.json of the asset folder.
void BuildMatchScene(World& world, bool endless);

}  // namespace kestrava
