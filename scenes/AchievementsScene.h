#pragma once

namespace kestrava {

class World;

// The achievements screen: the hero level, the total score and the experience bar; after a won
// match the bar fills and the next achievement unlocks with its dialog. The grid of six tiles
// opens each unlocked achievement full-size and tells at which level a locked one opens.
void BuildAchievementsScene(World& world);

}  // namespace kestrava
