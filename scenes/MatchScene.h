#pragma once

#include <string_view>

namespace kestrava {

class World;

// The animation graphs the fighters' models play, as JSON text. Empty texts mean the game's own
// graphs, read from the asset folder (animation/hero.json and animation/tiger.json).
struct MatchGraphs {
    std::string_view hero;
    std::string_view tiger;
};

// The normal match: the duel to the death, lessons for a new player, results at the end.
void BuildGameScene(World& world);
// The endless match: the same duel, ended by the hero's first wound, counting lockets.
void BuildEndlessScene(World& world);
// The builder both share; `endless` makes it the endless scene. `graphs` replaces the game's
// animation graphs (stories that play short test graphs).
void BuildMatchScene(World& world, bool endless, const MatchGraphs& graphs = {});

}  // namespace kestrava
