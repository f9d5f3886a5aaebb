#pragma once

namespace kestrava {

class World;

// The loading screen: shown between most scenes, it loads the next one after 1 s of game time.
void BuildLoadingScene(World& world);

}  // namespace kestrava
